// Moving through a text, hearing it, and the clock that runs meanwhile.
#include <algorithm>

#include "base/code_page.h"
#include "base/tests/minus_sign_cases.h"
#include "viewer/settings/cfg_file.h"
#include "viewer/settings/viewer_settings.h"
#include "viewer/stored/last_positions.h"
#include "viewer/tests/viewer_test.h"

namespace viewer {
namespace {

using ReadingTest = ViewerTest;

// Continuous reading repeats this tone at the end of the text until a key comes, so tests count it
// to tell whether the end was reached and how long it rang.
const std::string kLastEndTone = "750 40";

TEST_F(ReadingTest, KeysMoveAndSoundWhatTheyReach) {
  const struct {
    std::string keys, place;
    std::vector<std::string> tones;
  } cases[] = {
      {"Up", "1:1", {kEdgeTone}},
      {"Down, Down, Down, Down", "5:1", {"20 20", "1000 5"}},
      {"PgDn, Down", "6:1", {"1000 5", kEdgeTone}},
      {"Shift+Down, Shift+Down", "3:1", {"20 20", "5000 20"}},
      {"Shift+Right, Shift+Right, Shift+Left", "4:1", {"1000 5", "1000 5", "1000 5"}},
      {"End, Ctrl+PgDn", "6:22", {kEdgeTone, "1000 5"}},
      {"End, Right", "1:44", {kEdgeTone, kEdgeTone}},
      {"Ctrl+N, End, Right", "2:1", {kEdgeTone, kEdgeTone}},
      {"Ctrl+N, Ctrl+End, End, Right", "6:22", {kEdgeTone, kEdgeTone, kEdgeTone}},
      {"Ctrl+Right, Ctrl+Right, Ctrl+Left, Ctrl+Left", "1:4", {"500 25", "500 25", kEdgeTone}},
      {"Ctrl+K, Ctrl+B, Down, Down, Ctrl+K, Ctrl+K, Up", "2:1", {"20 20", "1500 20"}},
      {"Ctrl+K, wait 500, B, Down", "2:1", {"1000 25", "1000 25"}},
  };
  // Each case opens the book afresh at 1:1, and the places are line and column. The tones are
  // compared as a whole list, so a step that should be silent is checked too: four Downs reach 5:1
  // with only two tones. "End, Right" stays at 1:44, but with Ctrl+N first the same keys go on to
  // 2:1.
  for (const auto& [keys, place, tones] : cases) {
    Read(keys);
    EXPECT_EQ(Place(), place) << keys;
    EXPECT_EQ(CommandTones(), tones) << keys;
  }
}

TEST_F(ReadingTest, KeysSpeakWhatTheSwitchesAskFor) {
  const struct {
    std::string keys;
    std::vector<std::string> said;
    std::string not_said;
  } cases[] = {
      {"Ctrl+W, Down", {"га"}, "море"},
      {"Ctrl+W, Ctrl+A, Down", {"га о море", "весь день"}, "дед"},
      {"Ctrl+E, Down, Down", {"пустая"}, "море"},
      {"Ctrl+I, Shift+Right", {"абзац"}, "Второй"},
      {"Ctrl+E, Ctrl+E", {"не", "читать пустые"}, "пустая"},
      {"Home", {"пб"}, "Глава"},
      {"End", {"тирэ"}, "кни"},
      {"interrupt 1 X, F5", {"Глава первая"}, "деда"},
      {"Ctrl+V, Ctrl+V", {"речь включена"}, "выключена"},
      {"Alt+A", {"Всего 6 строк"}, "строка"},
      {"Alt+T", {"Сейчас", "10 часов", "20 минут"}, "Ровно"},
      {"Alt+D", {"Четверг", "пятнадцатое марта", "года"}, "среда"},
      {"Ctrl+K, Ctrl+L", {"Блок неотмечен"}, "строк"},
      {"Down, Ctrl+K, Ctrl+K", {"блок отмечен с первой строки"}, "ошибка"},
      {"Down, Ctrl+K, Ctrl+B, Up, Ctrl+K, Ctrl+K", {"конец выше начала"}, "первой"},
  };
  for (const auto& [keys, said, not_said] : cases) {
    Read(keys);
    EXPECT_THAT(HeardLast(), Tells(said)) << keys;
    EXPECT_THAT(HeardLast(), Not(Tells({not_said}))) << keys;
  }
}

TEST_F(ReadingTest, NothingIsSaidWithSpeechOff) {
  Read("Ctrl+V, F5, Right, Alt+L, Alt+M, Alt+D, Ctrl+]");
  // The count covers the whole run, so one more utterance from any of the six keys after Ctrl+V
  // breaks it.
  EXPECT_EQ(Heard().size(), 2);
  EXPECT_THAT(Heard(), Tells({"речь выключена"}));
}

TEST_F(ReadingTest, TheSilenceZoneAndTheUsersCharacterNamesApply) {
  // Columns 1 to 17 are left out when the line is read, which drops "первая" but keeps "Был у
  // деда" further right.
  Set("AOS= 1-17");
  disk.Write("C:\\TALK\\speech.sym", std::string(31, '\n') + "пусто\n");
  Read("F5, Home, End");
  EXPECT_THAT(Heard(), Tells({"Был у деда", "пусто", "тирэ"}));
  EXPECT_THAT(Heard(), Not(Tells({"первая"})));
}

TEST_F(ReadingTest, AColumnBeyondTheLineCountsAsItsLastCharacter) {
  const std::string beyond = "End, Ctrl+G, type 6, Enter, ";
  Read(beyond + "Del");
  EXPECT_THAT(HeardLast(), Tells({"230"}));
  Read(beyond + "Right");
  EXPECT_EQ(Place(), "6:22");
  Read(beyond + "Left");
  EXPECT_EQ(Place(), "6:21");
}

TEST_F(ReadingTest, AHugeJumpOrPositionStaysHarmless) {
  Set("Jump= 2147483647,-5");
  Read("Down, Ctrl+PgDn, Shift+PgUp");
  EXPECT_EQ(Place(), "6:1");

  // The stored line lies far past the six lines of the book. A block whose end is marked without a
  // beginning starts at the first line, so from a position brought back to the end of the text it
  // must hold the whole book.
  StoreLastPosition(View().files, "D:\\BOOK.TXT", {2147483647, 255});
  Read("Down, Right, F5, Alt+P, Ctrl+K, Ctrl+K, Ctrl+K, Ctrl+W, type ALL.TXT, Enter, Shift+Up");
  EXPECT_EQ(disk.Read("ALL.TXT"), kBook);
  EXPECT_EQ(Place(), "3:1");
}

TEST_F(ReadingTest, AnEmptySlotOnlySignals) {
  // Alt+5 goes to a window with no text in it. The commands there must neither speak nor fail;
  // only the last key, Left, has an edge to signal, hence the single tone.
  Read(
      "Alt+5, Alt+L, Alt+P, Alt+N, Alt+E, Alt+R, F5, F6, F7, F2, Ctrl+K, Ctrl+M, Ctrl+S, Alt+F3, "
      "Left");
  EXPECT_EQ(Heard().size(), 2);
  EXPECT_THAT(CommandTones(), ElementsAre(kEdgeTone));
  EXPECT_THAT(Row(2), HasSubstr("{5}"));
  // The same through the menu, where the digits choose the items.
  for (const std::string item :
       {"2, Enter, 2", "3, Enter, 1", "3, Enter, 4", "4, Enter", "6, Enter, 2"}) {
    Read("Alt+5, F10, " + item + ", Enter");
    EXPECT_THAT(HeardLast(), IsEmpty()) << item;
  }
}

TEST_F(ReadingTest, ContinuousReadingJoinsWordsAndRingsAtTheEndUntilAKey) {
  View("/r BOOK.TXT", "wait 1000, Home");
  EXPECT_THAT(Heard(), Contains(HasSubstr("КНИГА")));
  EXPECT_THAT(HeardLast(), IsEmpty());
  EXPECT_THAT(Heard(), Tells({"Третий абзац", "конец"}));
  EXPECT_GT(std::ranges::count(Tones(), kLastEndTone), 3);
}

TEST_F(ReadingTest, TheKeyThatStopsTheReadingIsNoCommand) {
  // An interrupt stands before the key that starts the speech it cuts into: here Esc comes during
  // the third utterance of F6. Taken as a command, it would ask whether to leave ("Выйти").
  Read("interrupt 3 Esc, F6");
  EXPECT_EQ(Place(), "2:1");
  EXPECT_THAT(Heard(), Not(Tells({"Выйти"})));
  EXPECT_EQ(std::ranges::count(Tones(), kLastEndTone), 1);
}

TEST_F(ReadingTest, AJumpWhileReadingLeadsAwayFromTheLineBeingHeard) {
  // From the first line of a paragraph, which is only half spoken.
  Read("interrupt 1 Right, interrupt 2 Right, F6");
  EXPECT_THAT(HeardLast(), Tells({"Глава первая", "Второй абзац", "Третий абзац"}));
  EXPECT_THAT(HeardLast(), Not(Tells({"короткий"})));
  // A jump out of the block ends its reading.
  Read("Ctrl+Home, Ctrl+K, Ctrl+B, Down, Ctrl+K, Ctrl+K, Ctrl+K, interrupt 1 Right, Ctrl+Enter");
  EXPECT_THAT(HeardLast(), Tells({"Глава первая"}));
  EXPECT_THAT(HeardLast(), Not(Tells({"Второй"})));
}

TEST_F(ReadingTest, AHyphenatedWordAndAFullLineAreSpokenWhole) {
  // The line has 2 + 81 * 3 = 245 characters, and " до края" makes it 253, close to the largest
  // column, 255. It starts with "ло" to complete the word hyphenated on the line before, so the
  // joined text is longer still and its end must not be lost.
  std::string full_line = "ло";
  for (int i = 0; i < 81; ++i) full_line += " да";
  disk.Write("LONG.TXT", "вот невероятнейшеенача-\n" + full_line + " до края\n");
  View("LONG.TXT", "F6");
  EXPECT_THAT(Heard(), Tells({"невероятнейшееначало", "до края"}));
}

TEST_F(ReadingTest, ABlockDoesNotLimitLaterReading) {
  // Ctrl+Enter reads the marked block only; F6 afterwards has to run past the block's end to
  // "Третий".
  Read("Ctrl+K, Ctrl+B, Down, Ctrl+K, Ctrl+K, Ctrl+K, Ctrl+Enter, Ctrl+Home, F6");
  EXPECT_THAT(HeardLast(), Tells({"Глава", "Третий"}));
}

TEST_F(ReadingTest, ReadingRunsOnThroughTheWindowsUnlessStopped) {
  disk.Write("EMPTY.TXT", "");
  disk.Write("LAST.TXT", "\n\n\nхвост\n");
  Set("WinByWin= on");
  Set("EmptyBell= on");
  // The empty file stands in the middle to show that a window with nothing to read does not end
  // the run: "хвост" is in the third.
  View("BOOK.TXT EMPTY.TXT LAST.TXT", "F6");
  EXPECT_THAT(Heard(), Tells({"конец", "хвост"}));
  EXPECT_THAT(Row(2), HasSubstr("{3}"));
  EXPECT_EQ(std::ranges::count(Tones(), "750 30"), 10);

  // The settings above still hold in this run, so without the Space the reading would go on into
  // window 2.
  View("BOOK.TXT LAST.TXT", "Ctrl+End, interrupt 2 Space, F6");
  EXPECT_THAT(Row(2), HasSubstr("{1}"));
}

TEST_F(ReadingTest, TheTempoKeysStepAndStopAtTheLimits) {
  // A step is 1 up to 50 and 2 above it. From 52, two steps down give 50 and then 49; from 149, a
  // step of 2 is held at the limit, 150. Ctrl+Esc steps down just as Ctrl+[ does.
  for (const auto& [from, keys, to] : {std::tuple{"0", "Ctrl+], Ctrl+], Ctrl+[", "1"},
                                       {"50", "Ctrl+]", "52"},
                                       {"52", "Ctrl+Esc, Ctrl+Esc", "49"},
                                       {"149", "Ctrl+], Ctrl+]", "150"},
                                       {"9", "interrupt 1 Ctrl+[, interrupt 1 X, Alt+V", "0"}}) {
    Set(std::string("Temp= ") + from);
    Read(keys);
    EXPECT_THAT(HeardLast(), Tells({to})) << from;
    EXPECT_THAT(Transcript(), Contains(std::string("tempo ") + to));
  }
}

TEST_F(ReadingTest, TheLanguageKeysChangeHowTheTextIsPronounced) {
  disk.Write("MIXED.TXT", "schule день\n");
  const auto pronounced = [&](const std::string& keys) {
    View("MIXED.TXT", keys + "F5");
    return HeardLast();
  };
  // The same line read without a language key is the measure. The test asks only that each key
  // changes the speech, so it does not fix any one pronunciation.
  const std::vector<std::string> plain = pronounced("");
  EXPECT_NE(pronounced("Ctrl+T, "), plain);
  EXPECT_NE(pronounced("Ctrl+Y, "), plain);
}

TEST_F(ReadingTest, TheMouseReadsOpensTheMenuAndLeaves) {
  // A single click takes effect only after a pause, since a second one may follow. With the wait
  // it reads the line; two clicks at once read on through the text, as far as "Третий". The right
  // button works alike: one click opens the menu, two ask to leave.
  Read("click left, wait 300");
  EXPECT_THAT(HeardLast(), Tells({"Глава", "кни"}));
  Read("click left, click left");
  EXPECT_THAT(HeardLast(), Tells({"Третий"}));
  Read("click right, wait 300, mouse 40 1, click left, mouse 10 20");
  EXPECT_THAT(Heard(), Tells({"Файл", "Читать", "Весь текст", "Строку"}));
  EXPECT_EQ(Read("click right, click right, click left"), 0);
  Set("Mouse= off");
  Read("click left, wait 300");
  EXPECT_THAT(HeardLast(), IsEmpty());
}

class BeforeTheHourTest : public ViewerTest {
 protected:
  // Twenty seconds before the hour, so the pips fall within the run.
  BeforeTheHourTest() : ViewerTest({.clock = "2001-03-15 10:59:40"}) {}
};

TEST_F(BeforeTheHourTest, SixPipsSoundAndKeysWorkInTheMinuteAfter) {
  // 73 seconds after 10:59:40 it is 11:00:53, the time expected on the screen. The tones must be
  // the six pips alone, the last one longer, and Down must still work as a command.
  Read("wait 73000, Down");
  EXPECT_THAT(CommandTones(),
              ElementsAre("1500 110", "1500 110", "1500 110", "1500 110", "1500 110", "1500 440"));
  EXPECT_EQ(Place(), "2:1");
  EXPECT_THAT(Row(2), HasSubstr(" 11:00:53 "));
}

TEST_F(ReadingTest, OneAlarmRingsInAMinuteAndItsKeyIsNoCommand) {
  // Sets two alarms for 10:21, the minute after the one in which the run starts.
  Read(
      "F10, 7, Enter, 9, Enter, Enter, Space, Down, Space, Tab, type 10:21, Tab, type раз, Enter, "
      "Down, Enter, Space, Tab, type 10:21, Tab, type два, Enter, Esc, Esc, Enter");
  // 35 seconds lead into 10:21, where the first alarm rings and takes the Down for itself, so the
  // place stays 1:1. The next 5 seconds give the second alarm a chance to ring in the same minute,
  // which it must not do.
  Read("wait 35000, Down, wait 5000, Shift+F9, Enter");
  EXPECT_THAT(Heard(), Tells({"раз"}));
  EXPECT_THAT(Heard(), Not(Tells({"два"})));
  EXPECT_EQ(Place(), "1:1");
  // Byte 5 is the active flag of the first alarm, cleared once it has rung.
  EXPECT_EQ(disk.ReadBytes("C:\\TALK\\RQ.CFG")[5], 0) << "it was not permanent";
}

TEST_F(ReadingTest, ANegativeNumberIsHeardWithItsMinus) {
  disk.Write("WEATHER.TXT", "Температура -5, завтра +3\nкто-то 1-2\n1941г.-1945г., 10%-15%\n");
  View("WEATHER.TXT", "F5, Down, F5");
  EXPECT_THAT(Heard(), Tells({"температура минус 5", "завтра плюс 3"}));
  // This is the second line only: the hyphens in "кто-то" and "1-2" are not signs.
  EXPECT_THAT(HeardLast(), Not(Tells({"минус"})));
  View("WEATHER.TXT", "Down, Down, F5");
  EXPECT_THAT(HeardLast(), Tells({"1941", "1945", "10", "15"}));
  EXPECT_THAT(HeardLast(), Not(Tells({"минус"})));
}

TEST_F(ReadingTest, ReadingOnSaysMinusOnlyWhereANumberBegins) {
  std::string text;
  int minus_signs = 0;
  for (const auto& [line, signs] : base::testing::kMinusSignCases) {
    // The empty line makes each case a paragraph of its own, so that reading on does not join it
    // to the case before and change what its hyphen follows.
    text += std::string(line) + "\n\n";
    minus_signs += signs;
  }
  disk.Write("SIGNS.TXT", text);
  View("SIGNS.TXT", "F6");
  std::string heard;
  // The bar between utterances keeps a match from forming across two of them. The plus in "Ми+нус"
  // is the stress mark, as the text reaches the speech driver.
  for (const std::string& utterance : Heard()) heard += utterance + '|';
  EXPECT_EQ(base::testing::Occurrences(heard, "Ми+нус"), minus_signs) << heard;
}

TEST_F(ReadingTest, AFramePartsAWordFromANumber) {
  // The minus follows the frame character directly, so it counts as a sign only if the frame parts
  // words as a space does.
  disk.Write("TABLE.TXT", "│Мороз│-5│\n");
  View("TABLE.TXT", "F5");
  EXPECT_THAT(HeardLast(), Tells({"мороз минус 5"}));
}

TEST_F(ReadingTest, ReadingOnHearsEveryMinusAndKeepsNumbersApart) {
  std::string ini = disk.Read("C:\\TALK\\RQ.INI");
  for (const auto& [from, to] : {std::pair{"AutoDetect_Code= on", "AutoDetect_Code= off"},
                                 std::pair{"Code= Normal", "Code= Windows"}}) {
    // Both lines have to be in the shipped file: if find gave npos, replace would throw.
    ini.replace(ini.find(from), std::string_view(from).size(), to);
  }
  disk.Write("C:\\TALK\\RQ.INI", ini);
  // "Ночью -12…-17; Оплата;-150" in Windows-1251, then years parted by a hyphen at a line's end.
  disk.WriteBytes("FORECAST.TXT",
                  "\xCD\xEE\xF7\xFC\xFE -12\x85-17; \xCE\xEF\xEB\xE0\xF2\xE0;-150\r\n"
                  "\xE2 1941-\r\n1945\r\n");
  View("FORECAST.TXT", "F6");
  EXPECT_THAT(Heard(), Tells({"ночью минус 12", "минус 17", "оплата", "минус 150"}));
  // A hyphen at a line's end joins the halves of a word, but two years joined like that would be
  // heard as one number, 19411945.
  EXPECT_THAT(Heard(), Contains(HasSubstr("1941, 1945,")));
}

TEST_F(ReadingTest, UkrainianCapitalsAreSignalledLikeTheOthers) {
  disk.Write("NAMES.TXT",
             "мы ИВАН ІРИНА ЄВГЕН Ґава Їжак Ёлка ёж\nЇї Ґудзик Іван Євген ок.\nЇжак\n");
  // Seven jumps pass from "мы" over seven words. Six of these begin with a capital and sound; the
  // last, "ёж", does not.
  View("NAMES.TXT",
       "Ctrl+Right, Ctrl+Right, Ctrl+Right, Ctrl+Right, Ctrl+Right, Ctrl+Right, "
       "Ctrl+Right");
  EXPECT_EQ(CommandTones(), std::vector<std::string>(6, "500 25"));
  // With Ctrl+C on, the line is parted before each capital, so its four capitalised words give
  // four utterances and four tones. "ок." has no capital and stays with the word before it.
  View("NAMES.TXT", "Down, Ctrl+C, F5");
  EXPECT_THAT(HeardLast(), ElementsAre(HasSubstr("йийи"), HasSubstr("гУДЗИК"), HasSubstr("иВАН"),
                                       HasSubstr("еВГЕН ОК.")));
  EXPECT_THAT(CommandTones(), testing::Contains("500 25").Times(4));
  View("NAMES.TXT", "Down, Down, Ctrl+C, F5");
  EXPECT_THAT(CommandTones(), testing::Contains("500 25").Times(1));
}

TEST_F(ReadingTest, AnAlarmTakesOnlyATimeOfDay) {
  // The refused "25:00" stays in the field, and the five Backspaces remove its five characters
  // before the next time is typed.
  Read(
      "F10, 7, Enter, 9, Enter, Enter, Space, Tab, type 25:00, Enter, "
      "End, Backspace, Backspace, Backspace, Backspace, Backspace, type 9:05, Enter, Esc, "
      "Shift+F9, Enter");
  EXPECT_THAT(Heard(), Tells({"неверное время", "время", "окей"}));
  // The active flag, the length 5, then the time in its full form, though 9:05 was typed. The
  // literal is split because "\x05" followed by 09 would be read as one longer hex escape.
  EXPECT_THAT(disk.ReadBytes("C:\\TALK\\RQ.CFG"), HasSubstr("\x01\x05"
                                                            "09:05\x01"));
}

TEST(OldAlarmTest, OneKeptInAnyFormOfATimeRingsAndOneWithNoTimeIsSaidAtStart) {
  const std::pair<std::string, bool> kCases[] = {
      {"9:05", true}, {"9.05", true}, {"09.05", true}, {"9:5", true}, {"25:99", false}};
  for (const auto& [kept, rings] : kCases) {
    // Half a minute before the alarm, so a wait of 35 seconds reaches 9:05. Each case needs its
    // own machine, as the cfg must be on the disk before the viewer starts.
    TestMachine machine({.clock = "2001-03-15 09:04:30"});
    Prepare(machine);
    ViewerSettings settings;
    settings.Alarms[0] = {.Active = true, .AlarmTime = kept, .AlarmMessage = "раз"_cp};
    machine.Disk().WriteBytes("C:\\TALK\\RQ.CFG", FormatCfg(settings));
    // An alarm with no valid time is reported at the start, and the first Enter answers that
    // message.
    machine.Run("MURAVEL BOOK.TXT", Script(rings ? "wait 35000, Down" : "Enter, Shift+F9, Enter"));
    if (rings) {
      EXPECT_THAT(machine.Heard(), Tells({"раз"})) << kept;
    } else {
      EXPECT_THAT(machine.Heard(), Tells({"Будильник 1 выключен: неверное время"})) << kept;
      EXPECT_EQ(machine.Disk().ReadBytes("C:\\TALK\\RQ.CFG")[5], 0) << "it is disarmed";
    }
  }
}

TEST(AlarmTimeTest, HoursAndMinutesOfOneOrTwoDigitsArePartedByAColonOrADot) {
  const std::pair<std::string, std::optional<std::string>> kCases[] = {
      {"9:05", "09:05"},       {"09:05", "09:05"},      {" 23:59", "23:59"},
      {"0:00", "00:00"},       {"9.05", "09:05"},       {"09.05", "09:05"},
      {"7:5", "07:05"},        {"24:00", std::nullopt}, {"9:60", std::nullopt},
      {"9:055", std::nullopt}, {"905", std::nullopt},   {"9:", std::nullopt},
      {":05", std::nullopt},   {"9:0.5", std::nullopt}, {"", std::nullopt},
      {"a9:05", std::nullopt}};
  // A single minute digit counts as units: "7:5" is 07:05, not 07:50. A space in front is allowed
  // but a letter is not, and without a separator ("905") there is no time at all.
  for (const auto& [typed, kept] : kCases) EXPECT_EQ(AlarmTimeOf(typed), kept) << typed;
}

}  // namespace
}  // namespace viewer
