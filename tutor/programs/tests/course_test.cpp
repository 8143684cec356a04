// The course as a whole: its texts, and a pupil who goes through it.
#include "base/letters.h"
#include "platform/testing/transcript_lines.h"
#include "tutor/engine/dialogue/leaving.h"
#include "tutor/engine/lessons/lecture.h"
#include "tutor/engine/panels/panel_view.h"
#include "tutor/engine/trainer/dictation_file.h"
#include "tutor/programs/tests/school_test.h"
#include "tutor/programs/tests/scripted_pupil.h"
#include "tutor/programs/zvmenu/menu_lines.h"

namespace tutor {
namespace {

// Checks one line as the pupil would see it, after the markup has been expanded and the text
// split.
void ExpectSoundLine(const std::string& line, std::size_t width) {
  SCOPED_TRACE(base::ToUtf8(line));
  EXPECT_LE(line.size(), width);
  EXPECT_EQ(line.find_first_of("{}[]"), line.npos) << "markup is left";
  // Catches a key name followed by one last sign: "<F4>." has '>' next to last and fails, while
  // "<F4>" passes.
  EXPECT_FALSE(line.size() > 1 && line[line.size() - 2] == '>') << "the last sign would be named";
  for (std::size_t plus = 1; plus < line.size(); ++plus) {
    // Only a plus directly after a letter counts as a stress mark; in "ALT + W" a space stands
    // before it.
    EXPECT_FALSE(line[plus] == '+' && base::IsLetter(line[plus - 1])) << "a stress mark";
  }
  // Two-word key names are written with two spaces, as in "PAGE  UP"; the scripted pupil looks
  // labels up in that spelling and would not find these.
  for (const std::string_view misspelt : {"<PAGE UP", "<PAGE DOWN", "<BACK SPACE", "<BACKSPACE"}) {
    EXPECT_FALSE(base::Contains(line, misspelt));
  }
}

void ExpectSoundFrame(const std::string& frame, Profile profile) {
  SCOPED_TRACE(base::ToUtf8(frame));
  EXPECT_LE(frame.size(), base::kMaxTextLength);
  // The form of address changes the wording and so the length, which is why a frame must fit in
  // each of the four combinations and not just as written.
  for (const Address address :
       {Address{false, false}, {false, true}, {true, false}, {true, true}}) {
    const std::string text = ExpandAddressMarkup(frame, address, profile);
    EXPECT_LE(text.size(), base::kMaxTextLength);
    const PanelLines lines = SplitTextLines(text, Profile::kRussian);
    EXPECT_LE(std::ssize(lines), kVisibleLines);
    for (const std::string& line : lines) {
      // The narrower of the profile's line and the visible panel decides.
      ExpectSoundLine(line, std::min<std::size_t>(LineWidth(profile), kVisibleColumns));
    }
  }
}

void ExpectSoundDictation(const std::optional<Dictation>& dictation, const std::string& taught,
                          Profile profile) {
  // ASSERT_TRUE returns from this function on failure, so the loop below never dereferences an
  // empty optional.
  ASSERT_TRUE(dictation);
  for (const auto& [kind, text] : dictation->steps) {
    if (kind == DictationStep::kExplanation) ExpectSoundFrame(text, profile);
    if (kind != DictationStep::kItem) continue;
    const bool by_space = dictation->word_end == platform::Key::kSpace;
    // An item may contain a space only if another key ends it; where Space ends the word, a space
    // inside could not be typed.
    EXPECT_EQ(text.find_first_not_of(taught + (by_space ? "" : " ")), text.npos)
        << base::ToUtf8(text);
    EXPECT_LT(text.size(), LineWidth(profile) - 4) << base::ToUtf8(text);
  }
}

class CourseTest : public SchoolTest {
 protected:
  std::vector<std::string> Exits() { return platform::testing::ItemsIn(Transcript(), "exit"); }

  ScriptedPupil pupil{*this};
};

// Goes through the lectures of the three lesson programs, then the ten course dictations, then the
// self-study lessons, so a mistake in a text shows up here with its line or wording.
TEST_F(CourseTest, AllContentKeepsTheRulesForAuthors) {
  for (const Script* script : {&zv0::kScript, &zv1::kScript, &zv2::kScript}) {
    for (const Section& section : script->sections) {
      EXPECT_TRUE(base::FromUtf8Exactly(section.lecture)) << "line " << section.item;
      for (const auto& [passage, frames] : ParseLecture(section.lecture)) {
        for (const std::string& frame : frames) {
          ExpectSoundFrame(frame, section.ukrainian ? Profile::kUkrainian : Profile::kRussian);
        }
      }
    }
  }

  // The sets grow with the course: home lies within upper, upper within small, small within
  // letters, and letters within russian. A dictation using a sign before it is taught fails.
  const std::string digits = "0123456789", home = "фывапролджэ"_cp;
  const std::string upper = home + "йцукенгшщзхъ"_cp, small = upper + "ячсмитьбюё"_cp;
  const std::string letters = small + base::UpperLetters(small);
  const std::string russian = letters + digits + "/?\"!N$%,.;()-_=+:'";
  const std::string latin = "abcdefghijklmnopqrstuvwxyz";
  const std::string taught[] = {digits,
                                home,
                                upper,
                                small,
                                letters,
                                letters,
                                digits,
                                russian,
                                russian + latin + base::UpperLetters(latin),
                                "абвгґдеєжзиіїйклмнопрстуфхцчшщьюя'"_cp};
  // Dictation numbers start at 1 and the array at 0, so dictation 5 is checked against taught[4].
  // The tenth is Ukrainian and has its own alphabet.
  for (int number = 1; number <= std::ssize(taught); ++number) {
    const Profile profile = number == 10 ? Profile::kUkrainian : Profile::kRussian;
    ExpectSoundDictation(FindDictation(disk.ReadBytes("zv.dkt"), number, profile),
                         taught[number - 1], profile);
  }
  const std::string lessons = disk.ReadBytes("wb.dkt");
  for (int number = 1; number < std::ssize(LessonMenu(lessons)); ++number) {
    ExpectSoundDictation(FindDictation(lessons, number, Profile::kSelfStudy), russian,
                         Profile::kSelfStudy);
  }
}

TEST_F(CourseTest, APupilWhoAnswersWhatIsDictatedGetsThroughAllSixtyLines) {
  PupilRecord anna = Stored(2);
  for (int number = 1; number <= zvmenu::kMenuLineCount; ++number) {
    const zvmenu::MenuLine& line = zvmenu::MenuLineAt(number);
    SCOPED_TRACE(number);
    // The handed-over record opens the menu at this line, so a single Enter starts its lesson.
    anna.LastMenuLine() = number;
    HandOver(anna);
    pupil.takes_dictations = line.slot != 0;  // Each is taken at its own line.
    // Having declined to go on, the pupil finds nothing to answer in the menu and supplies no more
    // steps; that is what ends the run with kSwitchedOff.
    ASSERT_EQ(Run("TUTOR", pupil.After({"key Enter"})), kSwitchedOff);
    ASSERT_THAT(ScreenText(), HasSubstr("ДИКТАНТ.")) << "not back in the menu";
    if (line.slot == 0) continue;
    EXPECT_EQ(CurrentLine(), base::ToUtf8(base::Trim(line.text)));
    // Reads the record back from disk, which proves that the result was saved and carries it into
    // the next round, so that the report card at the end is complete.
    anna = Stored(2);
    EXPECT_GT(anna.Result(line.kind, line.slot).seconds, 0);
    EXPECT_EQ(anna.Result(line.kind, line.slot).errors, 0);
  }
  Run("zvmenu", LogIn("2", "22") + Steps{"key F9"});
  EXPECT_THAT(disk.Read("tab.02"), HasSubstr("СУПЕРЕРАЛАШ 1 м."));
  // The same text also begins the Ukrainian "Не пройдений", so this covers the lines in both
  // languages.
  EXPECT_THAT(disk.Read("tab.02"), Not(HasSubstr("Не пройден")));
}

TEST_F(CourseTest, ANewcomerIsLedThroughTheFirstSevenSectionsAndKeepsEarlyResults) {
  pupil.goes_on = true;
  Run("TUTOR", pupil.After({"key Down", "key Enter", "key Space", "key Enter", "key Esc"}));
  EXPECT_THAT(Heard(), Said("Инструктор Тапс", "Процесс пошёл", "Это не", "ОБЩИЕ СВЕДЕНИЯ",
                            "РЕГИСТРАЦИЯ УЧЕНИКА", "Рука устала", "Ты в меню"));
  EXPECT_THAT(Heard(), Not(Said("нет Твоих результатов")));
  EXPECT_GT(Stored(1).Result(ResultKind::kKeyDictation, 4).seconds, 0);
  EXPECT_GT(Stored(1).Result(ResultKind::kWordDictation, 5).seconds, 0);
  EXPECT_GT(Stored(1).Result(ResultKind::kKeyDictation, 7).seconds, 0);
}

TEST_F(CourseTest, AKeyDictationHelpsAndTellsWhetherTheResultImproved) {
  PupilRecord anna = Stored(2);
  // 200 seconds is the earlier time that is read back as 3 minutes 20 seconds, for the new result
  // to be compared with.
  anna.Result(ResultKind::kKeyDictation, 8) = {200, 4};
  HandOver(anna);
  Run("TUTOR",
      pupil.After(GoToLine(14) + Steps{"key Enter", "key Enter", "key F1", "key F5", "key F6"}));
  EXPECT_THAT(Heard(), Said("помощь", "ряду", "Нажимается", "Суммарное время", "Дольше всех",
                            "3 минуты 20 секунд", "Вы его улучшили", "Вы в меню"));
}

TEST_F(CourseTest, AWordDictationAsksForRhythmUntilTheControlIsSwitchedOff) {
  // Types "пл", pauses, deletes "л" and finishes with "ол", which gives "пол": a slow word with a
  // correction, yet without an error. The first try is refused for its rhythm; after F4 the same
  // keys are accepted.
  const Steps halting = {"type пл", "wait 2000", "key Backspace", "type ол", "key Space"};
  Run("TUTOR", pupil.After(GoToLine(15) + Steps{"key Enter", "key Enter"} + halting +
                           Steps{"key F4"} + halting));
  EXPECT_THAT(Heard(), Said("пол", "Нужно ритмичнее", "Выключил", "вал", "Ошибок не было"));
  EXPECT_EQ(TimesHeard("Нужно ритмичнее"), 1);
}

TEST_F(CourseTest, Section15RunsOnInto16AndTheCourseStopsAfter22) {
  pupil.goes_on = true;
  pupil.takes_dictations = false;
  Run("TUTOR", pupil.After(GoToLine(35) + Steps{"key Enter"}));
  // zv1 ends with 0, which lets the loop run on into zv2 without the menu; zv2 ends with 1, which
  // brings the menu back.
  EXPECT_THAT(Exits(), ElementsAre("zvmenu 1", "zv1 0", "zv2 1"));
  EXPECT_THAT(Heard(), Said("мандраж", "КЛАВИШИ РЕДАКТИРОВАНИЯ", "сразу на пять пунктов"));
  EXPECT_THAT(Heard(), Not(Said("Значит нужен ералаш")));
  EXPECT_THAT(CurrentLine(), HasSubstr("22."));
}

TEST_F(CourseTest, TheLessonProgramsEndAsTheLoopExpects) {
  // Each row gives the command, the steps, the exit code, whether zv.dru exists afterwards, and
  // words to be heard. The rows share one disk, and those expecting no zv.dru stand first, so none
  // can find a file left by another.
  const std::tuple<const char*, Steps, int, bool, const char*> cases[] = {
      {"zv1 /?", {}, kExitFinished, false, "Уроки Инструктора Тапса"},
      {"zv2 x", {}, kExitFinished, false, "Это не число"},
      {"zv2 4-0", {}, kExitFinished, false, "минус в середине числа"},
      {"zv0", {"key Esc"}, kExitFinished, false, "Всего Вам доброго"},
      {"zv1 99", {"interrupt 2 F10", "key Enter"}, kExitGoOn, true, "КЛАВИШИ ОСНОВНОГО РЯДА"},
      {"zv2 60", {}, kExitGoOn, true, "Здесь нет учебного материала"},
  };
  for (const auto& [command, steps, code, hands_over, words] : cases) {
    EXPECT_EQ(Run(command, steps), code) << command;
    EXPECT_EQ(disk.Exists("zv.dru"), hands_over) << command;
    EXPECT_THAT(Heard(), Said(words));
  }
}

TEST_F(CourseTest, TheHomePositionExerciseRemindsEveryMinuteAndPraisesOnce) {
  Run("zv1 13", {"key Enter", "key Esc", "key Esc", "wait 605000", "key A", "key Enter"});
  // 605 seconds hold ten full minutes and five seconds over, hence ten reminders.
  EXPECT_EQ(TimesHeard("Когда закончите упражнение"), 10);
  EXPECT_EQ(TimesHeard("серьёзно отнеслись"), 1);
  EXPECT_THAT(Heard(), Said("нравится Ваше старание", "успех прийдёт"));
}

TEST_F(CourseTest, AWrongLetterInTheUkrainianDictationIsNoWrongLayout) {
  for (const char* command : {"zv2 57", "zv2 59"}) {
    // One wrong sign right after the start must bring the error word as the last thing heard.
    Run(command, {"key Enter", "type ╬"});
    EXPECT_THAT(HeardLast(), Said("помылка"));
  }
}

}  // namespace
}  // namespace tutor
