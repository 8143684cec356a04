// The voice, the presenter, the questions and the talking list.
#include "platform/testing/transcript_lines.h"
#include "tutor/engine/panels/talking_list.h"
#include "tutor/engine/tests/engine_test.h"

namespace tutor {
namespace {

// Each helper runs its scene through With in a Tutor made for that call, so a test can play
// several scenes and look at what was heard after each.
class DialogueTest : public EngineTest {
 protected:
  // A script is read only while a program waits, so this waits once before the code speaks.
  int Interrupt(const std::function<void(Tutor&)>& code, const Steps& interruptions,
                const Steps& later = {}) {
    const auto after_a_key = [&](Tutor& tutor) {
      tutor.keys.ReadFreshKey();
      code(tutor);
    };
    // The wait for Tab reads the interruptions first, so they are set before anything is said; the
    // later steps are left for waits inside the code.
    return With(after_a_key, interruptions + Steps{"key Tab"} + later);
  }

  int Lecture(const Steps& interruptions, int rate = kUsualSpeechRate, const Steps& later = {}) {
    // Two texts tell leaving a text from leaving the lecture: Esc in the first drops "день" but
    // still lets "вечер" be heard.
    const auto code = [&](Tutor& tutor) {
      tutor.voice.SetSpeechRate(rate);
      tutor.presenter.PresentText(" |утро| |день| "_cp);
      tutor.presenter.PresentText(" |вечер| "_cp);
    };
    return Interrupt(code, interruptions, later);
  }

  std::string Typed(const Steps& steps, Secrecy secrecy = Secrecy::kOpen) {
    std::optional<std::string> answer;
    With([&](Tutor& tutor) { answer = tutor.questions.AskLine("·|Имя?| "_cp, secrecy); }, steps);
    return base::ToUtf8(answer.value_or("<none>"));
  }

  // The line on which the steps leave a list of a title and 24 items.
  int Browse(const Steps& steps, std::vector<int> marked = {}) {
    // Lines count from 1 with the title as the first, and each filler carries its own number: the
    // first is added when there are 4 lines and reads "пункт 5".
    PanelLines lines = {"Список покупок"_cp, "два батона"_cp, "три яблока"_cp, "пять груш"_cp};
    while (lines.size() < 25) lines.push_back("пункт "_cp + std::to_string(lines.size() + 1));
    int line = 0;
    const auto code = [&](Tutor& tutor) {
      TalkingList list(tutor.console, lines);
      for (const int number : marked) list.Mark(number);
      list.Run();
      line = list.CurrentLine();
    };
    With(code, steps + Steps{"key F9"});
    return line;
  }
};

TEST_F(DialogueTest, ALineReachesTheDriverInPieces) {
  const auto say = [&](std::string_view line, Profile profile = Profile::kRussian) {
    With([&](Tutor& tutor) { tutor.voice.SayLessonLine(line); }, {}, profile);
    return Heard();
  };
  // The "." left after the last key is a lone character, so it is named.
  EXPECT_THAT(
      say("Жми <page  up> или <ESC>."_cp),
      ElementsAre(" ЖЖМИ   ,", " ПэЙДЖ АП  ,", "  ИЛИ   ,", " эСКЕЙП  ,", " ТОЧКА.       ,"));
  EXPECT_THAT(say("урок 12. Ще"_cp, Profile::kUkrainian),
              ElementsAre(" УРОК   ,", "  ДВАНАДТСЯТЬ .       ,", "  Щэ  ,"));
  EXPECT_THAT(say("<ESC>."_cp, Profile::kSelfStudy), Not(Said("точка")));
  EXPECT_THAT(say("\"<\""), Said("меньше"));
  EXPECT_EQ(base::FromUtf8(say(std::string(250, '#'))[0]).size(), 251u);
  say("Б"_cp);
  EXPECT_THAT(Transcript(), ElementsAre("voice 1", "tone 700 100", "say  Бэ  ,", "voice 0"));
}

TEST_F(DialogueTest, LectureKeysSkipHelpRestAndLeave) {
  Lecture({"interrupt 1 Esc"});
  EXPECT_THAT(Heard(), ElementsAre(" УТРО  ,", " ВЕЧЕР  ,"));

  Lecture({"interrupt 2 F1"});
  EXPECT_THAT(Heard(), Said("день", "спправка", "выйти в меню", "с нужных букв", "утро", "вечер"));
  EXPECT_THAT(platform::testing::ItemsIn(Transcript(), "tempo"), ElementsAre("0", "12"));

  Lecture({"interrupt 1 F3"}, kUsualSpeechRate, {"wait 60000", "key Space"});
  EXPECT_THAT(Heard(), Said("утро", "Таймаут", "Продолжаем работу", "утро", "день"));

  // Leaving by F10 gives kExitGoOn in place of the kExitFinished that With returns for code that
  // runs to its end, and the rate in use goes into the hand-over.
  EXPECT_EQ(Lecture({"interrupt 1 F10"}, 20), kExitGoOn);
  EXPECT_THAT(Heard(), Not(Said("день")));
  EXPECT_EQ(HandedOver().StoredSpeechRate(), 20);
}

TEST_F(DialogueTest, F7AndF8ChangeTheRateWithinItsBounds) {
  // A step is 4, between 0 and 40. One that would cross a bound is refused, not shortened: 2 stays
  // 2 and 37 stays 37.
  const std::tuple<const char*, int, const char*, int> cases[] = {{"F7", 4, "быстрее", 0},
                                                                  {"F7", 2, "самый быстрый", 2},
                                                                  {"F8", 36, "медленее", 40},
                                                                  {"F8", 37, "самый медленый", 37}};
  for (const auto& [key, before, word, after] : cases) {
    // The remark about the rate is the second utterance, so the second key falls on the repeated
    // "утро".
    Lecture({std::string("interrupt 1 ") + key, "interrupt 3 F10"}, before);
    EXPECT_THAT(Heard(), Said("утро", word, "утро"));
    EXPECT_EQ(HandedOver().StoredSpeechRate(), after);
  }
}

TEST_F(DialogueTest, AStrayKeyIsKeptForLaterAndDoesNotJamTheLectureKeys) {
  Key next = Key::kNone;
  const auto code = [&](Tutor& tutor) {
    tutor.presenter.PresentText("утро|день|вечер"_cp);
    next = tutor.keys.ReadKeyCode();
  };
  // Space is in the queue ahead of Esc, yet Esc still ends the text, and Space is there for
  // ReadKeyCode afterwards.
  Interrupt(code, {"interrupt 1 Space", "interrupt 2 Esc"});
  EXPECT_THAT(Heard(), ElementsAre(" УТРО  ,", " ДЕНЬ  ,"));
  EXPECT_EQ(next, Key::kSpace);
}

TEST_F(DialogueTest, AnEarlierEnterDoesNotAnswerAQuestion) {
  bool yes = true;
  const auto code = [&](Tutor& tutor) {
    tutor.presenter.PresentText("утро"_cp);
    yes = tutor.questions.AskConfirm("Пора?"_cp);
  };
  Interrupt(code, {"interrupt 1 Enter"}, {"key Esc"});
  EXPECT_FALSE(yes);
  EXPECT_THAT(HeardLast(), Said("нет"));
}

TEST_F(DialogueTest, AQuestionIsRepeatedAfterFiveSecondsOfSilence) {
  const auto ask = [](Tutor& tutor) { tutor.questions.AskConfirm("Пора?"_cp); };
  // Six seconds in all, but the key in the middle starts the count of silence anew.
  With(ask, {"wait 3000", "key A", "wait 3000"});
  EXPECT_THAT(Heard(), ElementsAre(" ПОРА?       ,"));
  EXPECT_EQ(base::Trim(Row(12)), "<ENTER> - <Да>, <ESC> - <Нет>.");
  With(ask, {"wait 5500", "key Enter"});
  EXPECT_THAT(Heard(), Said("Пора", "Отвечайте на вопрос", "Пора", "да"));
}

TEST_F(DialogueTest, AFieldIsEditedBetweenDotsThatCannotBeErased) {
  // What is typed with the cursor above or below the field is lost: "1", Up, "2", Down, Home, "3"
  // gives "31". The last case shows the room between the dots, 73 characters of the 80 typed.
  const std::pair<Steps, std::string> cases[] = {
      {{"type кто", "key Left", "key Left", "key Del", "key Right", "type т"}, "кот"},
      {{"key Backspace", "type 12", "key Backspace", "type 3"}, "13"},
      {{"type 12", "key Del"}, "12"},
      {{"type 12", "key Right", "key Backspace", "type 3"}, "123"},
      {{"type 12", "key Right", "key Right", "type 3"}, "123"},
      {{"type 1", "key Up", "type 2", "key Down", "key Home", "type 3"}, "31"},
      {{"type 1", "key Home", "key Left", "type 2"}, "21"},
      {{"type 1", "key Up", "key Home", "key Down", "type 2"}, "21"},
      {{"type " + std::string(80, 'x')}, std::string(73, 'x')},
  };
  for (const auto& [steps, text] : cases) EXPECT_EQ(Typed(steps + Steps{"key Enter"}), text);
  EXPECT_EQ(Typed({"type 1", "key Esc"}), "<none>");
  EXPECT_EQ(Typed({"type 1", "key Down", "key Ctrl+Enter"}), "1");
  EXPECT_THAT(Heard(), Said("Имя", "пробел", "1", "край"));
}

TEST_F(DialogueTest, APasswordIsEchoedButNotShown) {
  // With no Enter the script ends inside the question, so the field is still on the screen to be
  // looked at.
  Typed({"type 471"}, Secrecy::kMasked);
  EXPECT_THAT(ScreenText(), HasSubstr("·***·"));
  EXPECT_THAT(Heard(), Said("4", "7", "1"));
}

TEST_F(DialogueTest, AListIsWalkedAndSearched) {
  const std::pair<Steps, int> cases[] = {
      {{"key Up"}, 25},
      {{"key Ctrl+PgDn", "key Down"}, 1},
      {{"key PgDn", "key PgDn", "key PgUp"}, 6},
      {{"key Down", "key PgUp"}, 2},
      {{"type пя"}, 4},
      {{"key Ctrl+Right", "type яб"}, 3},
      {{"type т", "key Backspace", "type п", "key Space", "key Space"}, 5},
      {{"type щщ", "wait 2000"}, 1},
  };
  for (const auto& [steps, line] : cases) EXPECT_EQ(Browse(steps), line) << steps.back();
  EXPECT_THAT(Tones(), ElementsAre("400 2000"));
}

TEST_F(DialogueTest, TheCursorStaysWithinItsColumns) {
  Browse(Times(260, {"key Right"}) + Steps{"key Shift+F5"});
  EXPECT_THAT(Heard(), Said("сюда не надо", "1", "255"));
}

TEST_F(DialogueTest, MarksAreCountedAloud) {
  Browse({"key Down", "key Ins", "key Ins"}, {2, 7});
  EXPECT_THAT(Heard(), Said("снял", "осталось1", "второй"));
  Browse({"key Ctrl+K", "key Shift+R", "key Ctrl+K", "key Ins", "key PgDn", "key Ctrl+K",
          "key Ctrl+K"});
  EXPECT_THAT(Heard(), Said("двадцатьчетвёртый", "метки сняты", "пятый"));
}

TEST_F(DialogueTest, ALongListScrollsUnderALightBar) {
  const auto code = [](Tutor& tutor) {
    PanelLines lines;
    for (int number = 1; number <= 30; ++number) lines.push_back(std::to_string(number));
    TalkingList(tutor.console, lines).Run();
  };
  With(code, Times(3, {"key PgDn"}));
  EXPECT_EQ(base::Trim(Row(3)), "2");
  EXPECT_EQ(base::Trim(Row(22)), "21");
  EXPECT_EQ(View().screen.At({39, 17}), (platform::Cell{'1', 0x70}));
  EXPECT_EQ(View().screen.At({39, 18}), (platform::Cell{'1', 0x07}));
}

}  // namespace
}  // namespace tutor
