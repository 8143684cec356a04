// Key practice, key dictation and word dictation.
#include "tutor/engine/tests/engine_test.h"

namespace tutor {
namespace {

// Runs dictations inside a test machine and hands back their scores. Two of the helpers put an
// Enter before a test's steps and an Esc after them, so a test lists only the keys pressed in
// between.
class TrainerTest : public EngineTest {
 protected:
  // The key set "/" has one key, so the target is known.
  std::optional<Score> Slashes(int count, const Steps& steps) {
    // Stays empty when the dictation returns no score, which is how a test sees that the pupil
    // stopped it.
    std::optional<Score> score;
    With([&](Tutor& tutor) { score = tutor.key_dictation.Run("/", count); },
         Steps{"key Enter"} + steps + Steps{"key Esc"});
    return score;
  }

  std::optional<Score> Words(const std::string& items, const Steps& steps,
                             std::optional<PaceLimits> limits = {}) {
    // The line after the heading chooses the answer key: "1" makes it Space, so the word tests end
    // their answers with Space. The "**" closes the body.
    disk.Write("zv.dkt", "ДИКТАНТ 1\n1\n" + items + "\n**\n");
    std::optional<Score> score;
    const auto code = [&](Tutor& tutor) {
      // This assigns the whole settings object, so whatever is not named here goes back to its
      // default.
      tutor.settings = {.SpeedControl = limits.has_value(),
                        .limits = limits.value_or(PaceLimits{})};
      score = tutor.word_dictation.Run(1);
    };
    With(code, Steps{"key Enter"} + steps + Steps{"key Esc"});
    return score;
  }

  // Runs a one-key dictation, in which `pupil` gives the steps for the letter on the screen.
  void OneLetter(std::string_view spec, Profile profile, const std::function<Steps(char)>& pupil) {
    Steps steps = {"key Enter"};
    bool answered = false;
    const auto program = [&](const platform::Services& services) {
      Tutor tutor(services, profile);
      tutor.settings.CapitalsMode = true;
      tutor.key_dictation.Run(spec, 1);
      return 0;
    };
    Install("ONE", program);
    Run("ONE", [&]() -> std::optional<std::string> {
      // The letter can be read only after the Enter is used up and the dictation waits for more.
      // The pupil is asked a single time; when those steps run out too, the run ends.
      if (steps.empty() && !std::exchange(answered, true)) {
        steps = pupil(View().screen.At({64, 4}).character);
      }
      if (steps.empty()) return std::nullopt;
      const std::string step = steps.front();
      steps.erase(steps.begin());
      return step;
    });
  }
};

// The screen gives code page characters, while steps are written in UTF-8.
std::string Type(char character) { return "type " + base::ToUtf8(std::string(1, character)); }

TEST_F(TrainerTest, PracticeNamesKeysAndExplainsTheWrongMode) {
  const auto code = [](Tutor& tutor) {
    tutor.settings = {.FingerHints = true, .LatinAllowed = false};
    tutor.key_practice.Run("0_ф"_cp);
  };
  EXPECT_EQ(With(code, {"type фqФ", "key F10", "key F6", "type ц", "type ж", "key Esc"}), 0);
  EXPECT_THAT(Heard(), Said("Нажимайте клавиши", "ф", "левым мизинцем", "в русский режим",
                            "Вы ввели заглавную букву", "F10", "Называю слова", "Жанна"));
  EXPECT_THAT(Heard(), Not(Said("Цуцик")));
}

TEST_F(TrainerTest, AKeyCutsAPracticeAnswerShortAndIsNamedNext) {
  const auto code = [](Tutor& tutor) {
    tutor.settings.FingerHints = true;
    tutor.key_practice.Run("8");
  };
  With(code, {"interrupt 2 Right", "key Left", "key Esc"});
  EXPECT_THAT(Heard(), Said("стрелка влево", "стрелка вправо", "безымяным"));
  // This is the finger for Left, whose answer the interrupting Right cuts off.
  EXPECT_THAT(Heard(), Not(Said("указательным")));
}

TEST_F(TrainerTest, AKeyIsAskedUntilItIsRightAndHelpIsNoError) {
  disk.Write("C:\\TALK\\ZV.LOG", "");
  // The score is 6 seconds and 1 error: only ж counts, and the three function keys cost nothing.
  EXPECT_EQ(Slashes(2, {"type ж", "type /", "wait 3000", "key F5", "key F6", "key F1", "type /"}),
            (Score{6, 1}));
  EXPECT_THAT(Heard(), Said("Ошибка! Ещё раз", "дробь", "Теперь верно", "помощь", "правым мизинцем",
                            "6 секунд", "Дольше всех", "дробь", "5 секунд", "одна ошибка"));
  EXPECT_THAT(disk.Read("C:\\TALK\\ZV.LOG"), HasSubstr("s2=Диктант закончен."));
}

TEST_F(TrainerTest, ABreakIsNotTimedAndEscOffersToStop) {
  EXPECT_EQ(Slashes(1, {"key F3", "wait 90000", "key Space", "type /"}), (Score{0, 0}));
  EXPECT_EQ(Slashes(1, {"interrupt 1 Space", "key F3", "key Space", "type /"}), (Score{0, 0}));
  // The second Esc turns the stop down and the dictation goes on, at the price of one error. Enter
  // in its place accepts, and there is no score.
  EXPECT_EQ(Slashes(1, {"key Esc", "key Esc", "type /"})->errors, 1);
  EXPECT_EQ(Slashes(1, {"key Esc", "key Enter"}), std::nullopt);
}

TEST_F(TrainerTest, ASecondKeyDuringTheEchoIsAnError) {
  // The right key pressed again is told as held too long, a different key as two pressed at once.
  EXPECT_EQ(Slashes(1, {"interrupt 1 /", "key /"})->errors, 1);
  EXPECT_THAT(Heard(), Said("Вы передержали клавишу"));
  EXPECT_EQ(Slashes(1, {"interrupt 1 A", "key /"})->errors, 1);
  EXPECT_THAT(Heard(), Said("Вы нажали сразу две клавиши"));
}

TEST_F(TrainerTest, WrongLayoutAndWrongCaseAreExplained) {
  OneLetter("_ф"_cp, Profile::kRussian, [](char) { return Steps{"type q"}; });
  EXPECT_THAT(HeardLast(), Said("Переключите клавиатуру в русский режим"));
  OneLetter("_a", Profile::kRussian, [](char) { return Steps{"type я"}; });
  EXPECT_THAT(HeardLast(), Said("Переключите клавиатуру в английский режим"));
  // Flipping bit 0x20 turns 'A' (0x41) into 'a' (0x61) and back, so the pupil hits the right key
  // in the wrong case whichever is shown.
  OneLetter("_a", Profile::kUkrainian, [](char letter) { return Times(3, {Type(letter ^ 0x20)}); });
  EXPECT_EQ(TimesHeard("вэсь час"), 1);
  EXPECT_THAT(Heard(), Contains(HasSubstr("У ЛИТэРУ")));
}

TEST_F(TrainerTest, ErrorsStopCountingAt255) {
  // 256 errors are one more than a byte holds: a wrapped count would be 0.
  EXPECT_EQ(Slashes(1, Times(256, {"type ж"}) + Steps{"type /"})->errors, 255);
  EXPECT_EQ(Words("да", Times(256, {"key Space"}) + Steps{"type да", "key Space"})->errors, 255);
}

TEST_F(TrainerTest, AWordIsAskedUntilItIsRight) {
  // "Вода" with its capital is the one error. Then "вол" loses its last letter, Enter does not
  // submit the remaining "во" because Space is the answer key here, and "да" completes "вода".
  const auto score = Words("_\nСлушай\n_\nвода\nлапа",
                           {"type Вода", "key Space", "type вол", "key Backspace", "key Enter",
                            "type да", "key Space", "type лапа", "key Space"});
  EXPECT_EQ(score->errors, 1);
  EXPECT_THAT(Heard(), Said("Слушай", "вода", "Ошибка", "вода", "Теперь верно", "лапа",
                            "Диктант закончен", "Была допущена одна ошибка", "Повторить диктант"));
}

TEST_F(TrainerTest, PausesAreHeldToTheLimitsUntilF4) {
  const Steps halting = {"wait 1000", "type ди", "wait 2000", "type м", "key Space"};
  const Steps fluent = {"type дим", "key Space"};
  // The halting word is spelled right, so it costs no error, but it has to be typed again
  // fluently.
  EXPECT_EQ(Words("дим", halting + fluent, PaceLimits{2, 1})->errors, 0);
  EXPECT_THAT(Heard(), Contains(HasSubstr(" НУЖНО РИТМИЧНЕЕ")));
  // The empty answer comes first to make an error, so the halting word is praised as a correction
  // before the remark on speed.
  Words("дим", Steps{"key Space"} + halting + fluent, PaceLimits{1, 1});
  EXPECT_THAT(Heard(), Said("Теперь верно", "Но нужно быстрее"));
  EXPECT_TRUE(Words("дим", Steps{"key F4"} + halting, PaceLimits{0, 0}));
  EXPECT_THAT(Heard(), Said("Выключил ограничение скорости"));
}

TEST_F(TrainerTest, HintsFollowTheCursorAndKeepWhatWasTyped) {
  EXPECT_EQ(Words("вода", {"type во", "key F1", "key F6", "type да", "key Space"})->errors, 0);
  EXPECT_THAT(Heard(), Said("помощь", "Десятая в основном ряду", "Виктор", "Олег", "Дмитрий"));
  // Nine steps to the right lead past both letters of "да", where the key due is the space.
  Words("да", Times(9, {"key Right"}) + Steps{"key F6", "key F1"});
  EXPECT_THAT(Heard(), Said("теперь", "пробел", "Длинная клавиша"));
}

TEST_F(TrainerTest, AfterABreakAQuestionOrAStepDownThePupilTypesOnWhereTheyWere) {
  const Steps interruptions[] = {
      {"key F3", "wait 90000", "key Space"}, {"key F4"}, {"key Esc", "key Esc"}, {"key Down"}};
  for (const Steps& interruption : interruptions) {
    // The cursor stands between "в" and "о" when the interruption comes. "д" gives "вдо" only if
    // it is still there afterwards; at the end of the text it would give "вод".
    const Steps typing = Steps{"type во", "key Left"} + interruption + Steps{"type д", "key Space"};
    EXPECT_EQ(Words("вдо", typing).value_or(Score{}).errors, 0) << interruption.front();
  }
}

TEST_F(TrainerTest, TheLongestItemCanBeTyped) {
  // 73 is the line width of 75 less the two frame dots. The item in the file has 75 characters and
  // loses its "89" when it is read.
  const std::string longest(73, '7');
  EXPECT_EQ(Words(longest + "89", {"type " + longest, "key Space"})->errors, 0);
}

TEST_F(TrainerTest, AMissingFileOrDictationIsTold) {
  const auto code = [](Tutor& tutor) { EXPECT_FALSE(tutor.word_dictation.Run(7)); };
  With(code);
  EXPECT_THAT(Heard(), Said("Нет файла с текстами диктантов"));
  disk.Write("zv.dkt", "ДИКТАНТ 1\n1\n");
  With(code, {"key Enter"});
  EXPECT_THAT(Heard(), Said("ДИКТАНТ 7 не найден"));
}

}  // namespace
}  // namespace tutor
