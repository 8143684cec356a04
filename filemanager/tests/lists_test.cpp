// The keys that all lists share, the help and the menu.
#include "filemanager/tests/manager_test.h"

namespace filemanager {
namespace {

using ListsTest = ManagerTest;

// A page is seven lines, so the 19 files make pages at 1, 8 and 15. The last has five lines, and a
// further PgDn stays on its first line with a tone. From the end, PgUp counts back by seven, from
// 19 to 12 and 5, and does not return to the beginnings of those pages.
TEST_F(ListsTest, PagesEndWithAShortOneAndATone) {
  MakeNumbered(19);
  const struct {
    std::string keys;
    std::string cursor;
    Steps tones;
  } kCases[] = {
      {"PgDn", "F0000008.TXT", {}},
      {"PgDn PgDn", "F0000015.TXT", {}},
      {"PgDn PgDn PgDn", "F0000015.TXT", {"500 150"}},
      {"Ctrl+PgDn PgUp", "F0000012.TXT", {}},
      {"Ctrl+PgDn PgUp PgUp", "F0000005.TXT", {}},
      {"PgUp", "F0000001.TXT", {"500 150"}},
      {"Ctrl+PgDn Down", "F0000019.TXT", {"500 200"}},
      {"Ctrl+PgDn Ins Ctrl+PgUp Ctrl+End", "F0000019.TXT", {}},
      {"Ins Down Up Ctrl+Home", "F0000001.TXT", {"800 60", "600 100"}},
  };
  for (const auto& [keys, cursor, tones] : kCases) {
    StartAfresh({keys});
    EXPECT_EQ(CursorLine(), cursor) << keys;
    EXPECT_EQ(Tones(), tones) << keys;
  }
}

// The search goes downwards from the cursor, so "аз" typed after "то" is not found, although it
// stands higher up. After Ctrl+Right it looks in the extension. A capital first letter changes
// that: "За" does not find the ЗАЛ that "за" finds. Backspace drops a first letter that was typed
// by mistake.
TEST_F(ListsTest, TwoLettersSearchDownwardsAndSpaceGoesOn) {
  Make({"АЗ.ТОМ", "ТОК.ЗАЛ", "ТОН.ЗАЛ", "ТОН.ТОМ", "Я.ТОМ"});
  const struct {
    Steps steps;
    std::string cursor;
    bool not_found;
  } kCases[] = {
      {{"type то"}, "ТОК.ЗАЛ", false},
      {{"type то", "Space Space"}, "ТОН.ТОМ", false},
      {{"type то", "Space Space Space"}, "ТОН.ТОМ", true},
      {{"type тоаз"}, "ТОК.ЗАЛ", true},
      {{"type ш", "Backspace", "type то"}, "ТОК.ЗАЛ", false},
      {{"Down Ctrl+Right", "type то"}, "ТОН.ТОМ", false},
      {{"Ctrl+Right", "type за"}, "ТОК.ЗАЛ", false},
      {{"Ctrl+Right", "type За"}, "АЗ.ТОМ", true},
      {{"Down Down Ctrl+Right", "type То"}, "ТОН.ТОМ", false},
      {{"Space"}, "АЗ.ТОМ", true},
  };
  for (const auto& [steps, cursor, not_found] : kCases) {
    SCOPED_TRACE(testing::PrintToString(steps));
    StartAfresh(steps);
    EXPECT_EQ(CursorLine(), cursor);
    EXPECT_EQ(testing::Value(Tones(), testing::Contains("400 100")), not_found);
  }
}

// Row 11 is a marked line that the cursor has left, and row 12 is a line it stood on while a
// question was open and shut. Row 13 is marked and holds the cursor, and the pointer shows there
// as the cell's colour with its bits flipped: 0x17 ^ 0x77 = 0x60.
TEST_F(ListsTest, TheCursorAndTheMarksShowInTheirColoursAndThePointerLeavesNoTrace) {
  Make({"A", "B", "C"});
  Start({"Ins Down Tab Tab F8 Esc Down Ins"});
  const auto colours = [&](int row) {
    const auto at = [&](int column) { return View().screen.At({column, row}).attribute; };
    return std::vector<int>{at(42), at(43), at(60)};
  };
  EXPECT_THAT(colours(11), ElementsAre(0x24, 0x24, 0x70));
  EXPECT_THAT(colours(12), ElementsAre(0x70, 0x70, 0x70));
  EXPECT_THAT(colours(13), ElementsAre(0x17 ^ 0x77, 0x17, 0x24));
}

// Past either end of the line the same character is named again: the blank after End and Right,
// and the first letter after Home and Left.
TEST_F(ListsTest, ALineCanBeSpelledOut) {
  Make({"ЖУК.ТОМ"});
  Start({"Right Right Left End Right Home Left Ctrl+Right Ctrl+Left F5"});
  EXPECT_THAT(Heard(), Says("У Ка У ПР ПР Жжэ Жжэ том жжук тэчк жжук тэчк том"));
}

// The three keys start at different places, yet the reading runs on to the same last line.
TEST_F(ListsTest, TheHelpReadsItselfToTheLastLineAndReturnsToThePanel) {
  Make({"НОТА"});
  for (const auto& [key, beginning] : {std::pair{"F1", "программа"},
                                       {"Shift+F1", "функциональные клавиши"},
                                       {"Ctrl+F1", "оперативные сообщения"}}) {
    Start({key, "Esc"});
    EXPECT_THAT(Heard(), SaysInOrder({beginning, "без учёта вложеных подкаталогов", "файл нота"}));
    EXPECT_EQ(CursorLine(), "НОТА");
  }
}

// Esc gives a tone and puts the cursor back on the line where the reading began. Space leaves it
// on the line being read, and the text after that is not spoken. The interruption is written
// before F1 because it has to be set up before the speech starts.
TEST_F(ListsTest, TheKeyThatStopsTheReadingDecidesWhereTheCursorStays) {
  Start({"interrupt 12 Esc", "F1"});
  EXPECT_EQ(CursorLine(), "        ПРОГРАММА");
  EXPECT_THAT(Tones(), ElementsAre("500 200"));

  Start({"interrupt 10 Space", "F1"});
  EXPECT_THAT(Heard(), Not(Says("сейчас перед вами")));
  EXPECT_THAT(CursorLine(), HasSubstr("с тотальными нарушениями зрения"));
}

// The two waits are one second apart, so the explanation has to come after 6400 seconds and not
// later than 6401.
TEST_F(ListsTest, AHelpLeftAloneForLongExplainsItself) {
  Start({"Ctrl+F1", "wait 6400000"});
  EXPECT_THAT(Heard(), Not(Says("нажми на искэйп")));
  Start({"Ctrl+F1", "wait 6401000"});
  EXPECT_THAT(Heard(), Says("нажми на искэйп"));
}

TEST_F(ListsTest, TheMenuHasItsOwnHelpAndOpensOnTheLastChoice) {
  Start({"F10", "type со", "F1 Esc Enter", "type новый", "Enter Alt+X"});
  EXPECT_THAT(Heard(), SaysInOrder({"меню диск", "в меню пользователя", "создан подкаталог"}));
  // This run keeps what the last one saved, so the menu opens on the item that was chosen there.
  Start({"Shift+Tab Esc"});
  EXPECT_THAT(Heard(), Says("меню создать подкаталог выход подкаталог новый"));
}

TEST_F(ListsTest, TheMenuActsOnTheCursorLineBeforeAnyOtherKey) {
  Make({"ДОМ\\", "САД\\"});
  // The first Enter chooses the deletion and the second has to reach its question. ДОМ is the
  // cursor line, so САД must be left.
  Start({"F10", "type уд", "Enter Enter"});
  EXPECT_THAT(disk.List(), ElementsAre("САД"));
}

}  // namespace
}  // namespace filemanager
