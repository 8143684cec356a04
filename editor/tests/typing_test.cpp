// Typing, its echo, and the keys that move through a text.
#include "base/code_page.h"
#include "editor/tests/editor_test.h"

namespace editor {
namespace {

using Typing = EditorTest;
using At = std::pair<int, int>;

TEST_F(Typing, KeysChangeTheText) {
  const struct {
    // Each run starts from this text with the cursor on its first character, so a row does not
    // depend on the one before it.
    std::string before;
    Steps keys;
    // Saved lines end in a closing blank, which has to be spelled out here: "раз" comes back as
    // "раз ".
    std::string after;
  } cases[] = {
      {"раздва\n", {"Right Right Right Enter"}, "раз \n    два \n"},
      {"раздва\n", {"Right Right Right Enter Backspace Backspace"}, "раздва \n"},
      {"раздва\n", {"F3 Right Right Right Enter"}, "раз \nдва \n"},
      {"раз\nдва\n", {"Down Backspace"}, "раз два \n"},
      {"раз\nдва\n", {"End Del Del Del"}, "раз \nдва \n"},
      {"раз\nдва\n", {"Ctrl+Y Ctrl+Y"}, " \n"},
      {"раз два-три\n", {"Ctrl+Right Ctrl+Del"}, "раз -три \n"},
      {"раз два три\n", {"End Ctrl+Backspace Ctrl+Backspace"}, "раз \n"},
      {"раз два\n", {"Ins", "type во", "Del Enter"}, "во  два \n"},
      {"раз\n", {"End Right Right Right", "type ы"}, "раз   ы \n"},
      {"abcdef\n", {"End", "terminal Left Left Left", "type X"}, "abcXdef \n"},
      {"раз\n", {"Tab Esc Ctrl+A Ctrl+Z Ctrl+C", "type ═"}, "═раз \n"},
      {"раз\n", {"F4", "type да", "Del Backspace Ctrl+Y Shift+Ins"}, "раз \n"},
      {"раз\nдва\n", {"Right", Menu(kGoToLine), "type 2", "Enter", "type я"}, "раз \nдява \n"},
      {Times(2, Times(80, "а") + '\n'), {"Down Backspace"}, Times(2, Times(80, "а") + " \n")},
      {Times(64, "а") + '\n', {"End", "type бв г"}, Times(64, "а") + "бв \nг \n"},
      {Times(66, "а") + '\n', {"Ins End", "type б в"}, Times(66, "а") + "б в \n"},
  };
  // The long rows show the limits: two lines of 80 letters are not joined, a word typed past 64
  // letters and "бв" wraps to the next line in insert mode, and after Ins the same kind of typing
  // stays on one line.
  for (const auto& [before, keys, after] : cases) EXPECT_EQ(After(before, keys), after) << keys[0];
}

TEST_F(Typing, WhatCannotBeHeldIsRefusedAsItIsTyped) {
  const struct {
    std::string before;
    Steps keys;
    // In insert mode the line is full at 99 letters and a closing blank. In overwrite mode it
    // takes 160 letters, and then has no closing blank at all.
    std::string start;
  } cases[] = {
      {Times(98, "а") + '\n', {"type бв"}, "б" + Times(98, "а") + " \n"},
      {Times(159, "а") + '\n', {"Ins End", "type бв"}, Times(159, "а") + "б\n"},
  };
  for (const auto& [before, keys, start] : cases) {
    EXPECT_THAT(After(before, keys), StartsWith(start));
    // The first letter still fits and the second is refused, so the message has to name "в".
    EXPECT_THAT(Heard(), Says("вэ символ игнорируется"));
    EXPECT_THAT(Tones(), Contains("700 100"));
  }
}

TEST_F(Typing, AFullTextKeepsEveryCharacterThatItTookAndComesBackFromItsCopy) {
  // The blank lines at the top leave room for typing, while the long ones below bring the text
  // close to its limit of characters. The 98 letters per line stay under the 99 that a line takes,
  // so a refusal here comes from the text and not from the line.
  const std::string full = Times(10, " \n") + Times(596, Times(99, "а") + " \n");
  EditText(full,
           {"F3", "type " + Times(98, "б"), "Down Home", "type " + Times(98, "б"), "Down Home",
            "type " + Times(98, "б"), "Down Home", "type " + Times(98, "б"), "wait 300000"});
  const auto refused = std::ranges::count(Heard(), "си+мвол игнори+руется,");
  EXPECT_GT(refused, 0);
  // The first run ended in a wait without saving, so the letters can come back only from the timed
  // copy that is loaded here.
  Edit("/F1=A.TXT", {Menu(kLoadWorkCopy), "F9 F9"});
  // 4 * 98 = 392 letters were typed, and those not refused aloud must be in the file: a letter may
  // not vanish silently.
  EXPECT_EQ(std::ranges::count(disk.ReadBytes("A.TXT"), U'б'_cp), 4 * 98 - refused);
}

TEST_F(Typing, EnterInAFullLineTableSoundsAndChangesNothing) {
  // The refused Enter also leaves the cursor at column 2, where "я" then goes in. Comparing inside
  // EXPECT_TRUE keeps a failure from printing both texts of 2000 lines.
  EXPECT_TRUE(After(Times(2000, "раз\n"), {"Right Enter", "type я"}) ==
              "ряаз \n" + Times(1999, "раз \n"));
  EXPECT_THAT(Tones(), Contains("700 300"));
}

TEST_F(Typing, WithAParagraphIndentTheEndOfASentenceStartsALine) {
  disk.Write("A.TXT", "\n");
  disk.Write("C:\\TALK\\T.PAR", Times(11, "\n") + "|A.TXT|1||1|0|0|4|T|12|4|3|1|\n");
  // No file is named to this run: the text is opened because the parameter file written above
  // lists it.
  Edit("", {"type Да. Нет, нет, нет", "Alt+Z"});
  EXPECT_EQ(disk.Read("A.TXT"), "Да. \n    Нет, нет, \n нет \n");
}

TEST_F(Typing, AKeyPressedDuringAnEchoIsTyped) {
  // An "interrupt" step comes before the step whose speech it breaks. The blank falls into the
  // echo of "а", and "q" into the speech after Backspace has removed "в", which gives "а бq".
  EXPECT_EQ(After("\n", {"interrupt 1 Space", "type а", "type бв", "interrupt 1 Q", "Backspace"}),
            "а бq \n");
}

TEST_F(Typing, TheEchoModes) {
  const struct {
    const char* keys;
    Steps heard;
    Steps tones;
  } cases[] = {
      {"Esc", {" дэ,", " а,", " пробе+л,", " зэд,"}, {"240 30"}},
      {"Ctrl+F3", {}, {"1000 20", "4000 20", "3000 20", "2000 20"}},
      {"Ctrl+F3 Ctrl+F3", {" дэ,", " а,", " ДА   ,", " зэд,"}, {"240 30", "3000 20"}},
      {"Ctrl+F3 Ctrl+F3 Ctrl+F3", {" ДА   ,"}, {"1000 20", "4000 20", "3000 20", "2000 20"}},
      {"Alt+E", {" ДА   ,", " пробе+л,"}, {}},
  };
  for (const auto& [keys, heard, tones] : cases) {
    EditText("\n", {keys});
    // The mode keys speak too. Running them alone first tells how many messages to skip in the
    // second run, so that just the echo of the typing is compared.
    const std::size_t announcements = Heard().size();
    EditText("\n", {keys, "type Да z"});
    const Steps all = Heard();
    // "z" is never heard as a word, because nothing typed after it ends the word.
    EXPECT_EQ(Steps(all.begin() + announcements, all.end()), heard) << keys;
    EXPECT_EQ(Tones(), tones) << keys;
  }
}

TEST_F(Typing, UkrainianLettersAreEchoedByTheirOwnNames) {
  EditText("\n", {});
  const std::size_t announcements = Heard().size();
  EditText("\n", {"type ґЄіЇ"});
  const Steps all = Heard();
  EXPECT_EQ(Steps(all.begin() + announcements, all.end()),
            Steps({" гэ с крючко+м,", " йе,", " и с то+чкой,", " йи,"}));
  // One tone for each of the two capitals, "Є" and "Ї"; the small letters sound none.
  EXPECT_EQ(Tones(), Steps({"240 30", "240 30"}));
}

TEST_F(Typing, EveryMoveIsHeard) {
  // The sentence that begins with "Три" runs on over the empty line to "пять!", so two sentence
  // moves from the start end on "Шесть" at {3, 11}.
  const std::string text = "Раз, два. Три\n\n    пять! Шесть\n#СТРАНИЦА=2\n" + Times(40, "семь\n");
  const struct {
    const char* keys;
    At cursor;
    const char* heard;
  } cases[] = {
      {"Up", {1, 1}, "Край Раз"},
      {"Down", {2, 1}, "Пусто"},
      {"Down Down", {3, 1}, "пробел"},
      {"Right", {1, 2}, "а"},
      {"Ctrl+Right", {1, 6}, "два"},
      {"Ctrl+Down Ctrl+Down", {3, 11}, "Шесть"},
      {"Ctrl+Down Ctrl+Down Ctrl+Up", {1, 11}, "Три"},
      {"Ctrl+Down Ctrl+Up", {1, 1}, "Раз"},
      {"PgDn", {1, 1}, "семь"},
      {"Alt+P PgDn", {4, 1}, "СТРАНИЦА"},
      {"Alt+P Alt+P PgDn", {21, 1}, "семь"},
      {"Alt+P Alt+P Alt+P PgDn", {3, 5}, "пять"},
      {"Ctrl+Right F5", {1, 6}, "два точка Три"},
      {"Down Down End Shift+F5", {3, 16}, "3 16"},
      {"F4 Down Up", {1, 1}, "Край Раз"},
      {"F4 End Ctrl+Right", {3, 5}, "пять"},
      {"F4 Down Down Ins Ctrl+PgUp Ctrl+End", {3, 1}, "пять Шесть"},
      {"F4 Down Down Home F12", {3, 5}, "3 5"},
  };
  for (const auto& [keys, cursor, heard] : cases) {
    EditText(text, {keys});
    EXPECT_EQ(Cursor(), cursor) << keys;
    EXPECT_THAT(HeardLast(), Says(heard)) << keys;
  }
}

TEST_F(Typing, TonesTellOfLimits) {
  const struct {
    const char* keys;
    Steps tones;
  } cases[] = {
      {"End Backspace", {"700 20"}},
      {"PgUp", {"500 150"}},
      {"Alt+P PgUp", {}},
      {"Alt+P Down PgUp", {"500 150"}},
  };
  for (const auto& [keys, tones] : cases) {
    EditText(Times(70, "а") + "\nдва\n", {keys});
    // The whole list is compared, so the empty one also proves that no tone sounded.
    EXPECT_EQ(Tones(), tones) << keys;
  }
}

TEST_F(Typing, AWordMoveThatIsHurriedByTheNextKeyStillReachesItsWord) {
  // The two moves lead from "раз" to "два" at {4, 1} and on to "три" at {4, 5}. A move cut short
  // on one of the empty lines would end before that.
  EditText("раз\n\n\nдва три\n", {"interrupt 1 Ctrl+Right", "interrupt 1 Ctrl+Right", "F4"});
  EXPECT_EQ(Cursor(), At(4, 5));
}

TEST_F(Typing, TheFieldThatIsTypedIntoHasTheCursorsColour) {
  for (const std::string& keys : {std::string("F7"), Menu(kEditParameters)}) {
    const Steps steps = Script({keys});
    std::size_t next = 0;
    platform::Attribute colour = 0;
    // The callback hands out the keys one by one. When they run out the editor is waiting in the
    // field, and the screen must be read at that moment, before the empty result ends the run.
    Run("tarlem", [&]() -> std::optional<std::string> {
      if (next < steps.size()) return steps[next++];
      const platform::Position cursor = View().screen.Cursor();
      colour = View().screen.At({cursor.column + 1, cursor.row}).attribute;
      return std::nullopt;
    });
    EXPECT_EQ(colour, 0x17) << keys;
  }
}

TEST_F(Typing, ViewerModeHidesMarkupAndFindsLinesByTwoLetters) {
  EditText("a<Xbc>d\n", {"F4 Right"});
  EXPECT_THAT(Row(2), StartsWith("║abcd "));
  // The column counts what is shown: "b" is second on the screen, although it is the fourth
  // character of the stored line.
  EXPECT_EQ(Cursor(), At(1, 2));
  EXPECT_THAT(HeardLast(), ElementsAre(" би,"));
  EXPECT_EQ(View().screen.At({4, 2}).attribute, 0x17);

  // Each Space looks for the next match. Case does not matter, so "Двор" follows "два", and the
  // second Space finds nothing more.
  EditText("раз\nдва\nтри\nДвор\n", {"F4", "type дв", "Space Space"});
  EXPECT_THAT(Heard(), SaysInOrder({"два", "Двор", "Не найдено"}));
}

TEST_F(Typing, SearchingAndMarkingLinesDoNotMakeAMoveLoseThem) {
  for (const Steps& meddling : {Steps{"F7", "type два", "Enter"}, Steps{"Down F4 Ins F4"}}) {
    Steps keys = {"Ctrl+B Down Down Down Ctrl+K Ctrl+PgUp"};
    keys.insert(keys.end(), meddling.begin(), meddling.end());
    keys.push_back("Ctrl+PgDn Home Ctrl+V Ctrl+V");
    EXPECT_EQ(After("раз\nдва\nтри\nпять\nшесть\n", keys), "пять \nраз \nдва \nтри \nшесть \n");
  }
  // A block that begins and ends inside its lines, with Ins on each of them in viewer mode.
  const auto moved = [&](const Steps& meddling) {
    // The block runs from the "а" of "раз" to the "р" of "три". Taking it out joins "р" and "и"
    // into "ри", and its last piece "тр" lands in front of "пять".
    Steps keys = {"Right Ctrl+B Down Down End Left Ctrl+K Ctrl+PgUp"};
    keys.insert(keys.end(), meddling.begin(), meddling.end());
    keys.push_back("Ctrl+PgDn Home Ctrl+V Ctrl+V");
    return After("раз\nдва\nтри\nпять\n", keys);
  };
  const std::string untouched = moved({});
  EXPECT_EQ(untouched, "ри \nаз \nдва \nтрпять \n");
  // Ins is tried on the block's first, middle and last line, since marks are kept for each line
  // and the two ends matter most.
  for (const char* line : {"", "Down ", "Down Down "}) {
    EXPECT_EQ(moved({std::string(line) + "F4 Ins F4"}), untouched) << line;
  }
}

TEST_F(Typing, ABlockCommandThatDoesNothingSaysNoSuccess) {
  // Window 2 has no block, and its failed copy must leave the pocket as it was: the last Shift+Ins
  // still inserts "раз".
  EXPECT_EQ(After("раз\n", {"Ctrl+B Ctrl+Ins Alt+2 Ctrl+Ins Alt+0 Shift+Ins Alt+1 Shift+Ins"}),
            "разраз \n");
  EXPECT_THAT(Heard(), SaysInOrder({"Есть", "Нет блока", "О Ноль", "Нет блока", "Блок вставлен"}));

  // The block is one line, and 1999 + 1 reaches the limit of 2000. A move is refused as well as a
  // copy, because MoveBlock asks for room before it deletes anything.
  EXPECT_TRUE(After(Times(1999, "раз\n"), {"Ctrl+B Down Down Ctrl+V Ctrl+V Ctrl+C Ctrl+C"}) ==
              Times(1999, "раз \n"));
  EXPECT_THAT(Heard(), Says("Нет памяти для вставки блока Нет памяти для вставки блока Файл"));
}

TEST_F(Typing, ALatchedModifierStaysOnUntilEsc) {
  disk.Write("A.TXT", "раз\nдва\n");
  Edit("/F1=A.TXT /Za=1.5", {"LCtrl LCtrl", "type нр", "Esc LShift LShift", "type я1", "Esc LAlt",
                             "wait 2000", "LAlt", "type ч", "F9 F9"});
  // "н" lies on the Y key, so under the latched Ctrl it deleted the first line. The two presses of
  // LAlt were too far apart to latch, so "ч" is typed as a letter.
  EXPECT_EQ(disk.Read("A.TXT"), "Я!чдва \n");
  EXPECT_THAT(Tones(), ::testing::IsSupersetOf({"170 70", "190 70"}));

  // A modifier that is merely held changes no key that was typed before.
  Edit("/F1=A.TXT /Za=1.5", {"down LCtrl", "type н", "up LCtrl", "F9 F9"});
  EXPECT_EQ(disk.Read("A.TXT"), "нЯ!чдва \n");
}

TEST_F(Typing, TheMouseMovesTheCursorAndOpensTheMenus) {
  EditText("раз\nдва\n", {"mouse 2 5", "click right", "click right", "click left"});
  EXPECT_THAT(Heard(), SaysInOrder({"два", "Открыть файл", "два", "Файл"}));
}

}  // namespace
}  // namespace editor
