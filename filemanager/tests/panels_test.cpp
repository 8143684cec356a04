// Walking through directories, and what the panels show and tell.
#include <filesystem>

#include "filemanager/commands/navigation.h"
#include "filemanager/tests/manager_test.h"

namespace filemanager {
namespace {

// БАНЯ is empty, and the cursor starts on it because it sorts before ДОМ. Within ДОМ, ОКНО comes
// before САД.
class PanelsTest : public ManagerTest {
 protected:
  PanelsTest() { Make({"ДОМ\\САД\\ЯМА\\", "ДОМ\\ОКНО\\", "ДОМ\\ЛИСТ", "БАНЯ\\", "НОТА.TXT"}); }
};

TEST_F(PanelsTest, ShowsBothListsInByteOrder) {
  Make({"AB\\", "ABC\\", "AB.C", "A", "AB1"});
  Start();
  EXPECT_THAT(Row(2), HasSubstr("ZELVANT COMMANDER"));
  EXPECT_EQ(Row(10), R"(      │D:\                           ║  │*.*                           ║)");
  EXPECT_EQ(Row(11), R"(      │ABC\                          ║  │A                             ║)");
  EXPECT_EQ(Row(12), R"(      │AB\                           ║  │AB.C                          ║)");
  EXPECT_EQ(Row(13), R"(      │БАНЯ\                         ║  │AB1                           ║)");
  EXPECT_EQ(Row(25), " Alt-X - Выход в DOS, F1 - помощь  F10 - меню");
}

// Going up puts the cursor on the directory just left. In the fourth case Down and Enter open ДОМ
// on ОКНО, Down and Enter open САД, and Esc returns to ДОМ with the cursor on САД. Shift+Esc goes
// to the root from any depth, and there the cursor is on ДОМ, the branch it came from. Esc in the
// root itself moves the cursor back to the first subdirectory. A directory with no entries opens
// with the cursor on its heading.
TEST_F(PanelsTest, EveryMoveSaysWhereItLeads) {
  const struct {
    std::string keys;
    Steps said;
    std::string cursor;
  } kCases[] = {
      {"", {"каталог Ди подкаталог баня"}, "БАНЯ\\"},
      {"Tab", {"файл нота"}, "НОТА.TXT"},
      {"Down Enter", {"каталог дом подкаталог окно"}, "ОКНО\\"},
      {"Down Enter Down Enter Esc", {"каталог дом подкаталог сад"}, "САД\\"},
      {"Down Enter Tab Esc", {"каталог Ди подкаталог дом"}, "ДОМ\\"},
      {"Down Enter Up Enter", {"каталог Ди подкаталог дом"}, "ДОМ\\"},
      {"Down Enter Down Enter Enter Shift+Esc", {"каталог Ди подкаталог дом"}, "ДОМ\\"},
      {"Down Enter Shift+Esc", {"каталог Ди подкаталог дом"}, "ДОМ\\"},
      {"Down Esc", {"каталог Ди подкаталог баня"}, "БАНЯ\\"},
      {"Enter", {"каталог Ди баня"}, "D:\\БАНЯ\\"},
      {"Enter Down", {"нет подкаталогов"}, "Нет подкаталогов!"},
      {"Enter Down Enter", {"каталог Ди баня"}, "D:\\БАНЯ\\"},
      {"Alt+1", {"диск", "не найден"}, "БАНЯ\\"},
      {"Down Enter Alt+3 Alt+4", {"каталог Ди дом подкаталог окно"}, "ОКНО\\"},
  };
  // No Alt+X is given: the run ends when the keys run out, so the cursor line is the one read
  // after the last key took effect.
  for (const auto& [keys, said, cursor] : kCases) {
    SCOPED_TRACE(keys);
    StartAfresh({keys});
    EXPECT_THAT(HeardLast(), SaysInOrder(said));
    EXPECT_EQ(CursorLine(), cursor);
  }
}

// The letters ї, Є and ґ must be spoken as letters of their own, both inside a file name and while
// being typed.
TEST_F(PanelsTest, UkrainianLettersAreHeardAsThemselves) {
  Make({"Київ.txt"});
  StartAfresh({"Tab", "Down", "F3", "type їЄґ"});
  EXPECT_THAT(Heard(), SaysInOrder({"файл КИйиВ", "ЙЙИИ", "Укр-ЙЭ", "ТВЭРДЭ гэ"}));
}

// The two left clicks enter ДОМ and then ОКНО, and the right click goes back up, which leaves the
// cursor on ОКНО.
TEST_F(PanelsTest, TheMouseButtonsAreEnterAndEsc) {
  Start({"Down", "click left", "click left", "click right"});
  EXPECT_THAT(HeardLast(), Says("каталог дом подкаталог окно"));
}

TEST_F(PanelsTest, ADirectoryThatCannotBeEnteredLeavesThePanelsWhereTheyWere) {
  const Steps steps = KeySteps({"Enter Alt+X"});
  std::size_t next = 0;
  Run("ZL_VANT", [&] {
    // The first request for a key comes after the panels were read, so БАНЯ is still on the screen
    // when Enter is pressed.
    if (next == 0) std::filesystem::remove(disk.Root() / "БАНЯ");
    return steps.at(next++);
  });
  // After the failure the list no longer has БАНЯ, so the cursor lands on ДОМ.
  EXPECT_THAT(Heard(), SaysInOrder({"указанный каталог", "баня не найден", "3", "подкаталог дом"}));
  // The root is saved without its backslash.
  EXPECT_EQ(SavedState().CurrentDir, "D:");
}

// A failed listing yields no names, just as an empty directory does, so the error has to be
// carried to the counts as well: neither Ctrl+F2 nor Ctrl+X may say that the directory is empty.
TEST_F(PanelsTest, ADirectoryThatCannotBeReadIsNotTakenForAnEmptyOne) {
  disk.MakeUnlistable("ДОМ");
  for (const std::string keys : {"Down Enter", "Down Enter Ctrl+F2", "Down Enter Ctrl+X"}) {
    StartAfresh({keys});
    EXPECT_THAT(HeardLast(), Says("пятая ошибка")) << keys;
    EXPECT_THAT(Heard(), Not(Says("пуст"))) << keys;
  }
  EXPECT_THAT(Heard(), SaysInOrder({"каталог", "пятая ошибка", "ди дом"}));
  // Onto a drive whose root cannot be read, it is said once.
  disk.MakeUnlistable("D:\\");
  StartAfresh({"Alt+3 Alt+4"});
  EXPECT_THAT(HeardLast(), SaysInOrder({"каталог", "пятая ошибка", "ди"}));
  EXPECT_THAT(HeardLast(), Not(SaysInOrder({"пятая ошибка", "пятая ошибка"})));
}

TEST_F(PanelsTest, AParentThatHasGoneLeavesThePanelsWhereTheyWere) {
  const Steps steps = KeySteps({"Down Enter Enter Esc Alt+X"});
  std::size_t next = 0;
  Run("ZL_VANT", [&] {
    // The whole branch is removed just before Esc is handed over, while the manager stands in
    // ДОМ\ОКНО. The saved directory therefore stays the old one, although it no longer exists.
    if (steps.at(next) == "key Esc") std::filesystem::remove_all(disk.Root() / "ДОМ");
    return steps.at(next++);
  });
  EXPECT_THAT(Heard(), SaysInOrder({"указанный диск", "дом не найден"}));
  EXPECT_EQ(SavedState().CurrentDir, "D:\\ДОМ\\ОКНО"_cp);
}

// The first run leaves БАНЯ as the current directory of D: and ends on C:. With БАНЯ gone, Alt+4
// must fall back to the root, where ДОМ is now first.
TEST_F(PanelsTest, ADriveIsReachedWhenItsCurrentDirectoryHasGone) {
  Start({"Enter Alt+3 Alt+X"});
  std::filesystem::remove(disk.Root() / "БАНЯ");
  Start({"Alt+4"});
  EXPECT_EQ(CursorLine(), "ДОМ\\");
}

// Access denied concerns the directory and not the device, so it yields no words about the drive.
TEST(DriveTroubleTest, AFailingDeviceIsToldFromADirectoryThatIsClosed) {
  EXPECT_EQ(DriveTroubleWords(platform::DosError{161}, "A:\\"), "Диск A:\\ не гото+в!  "_cp);
  EXPECT_EQ(DriveTroubleWords(platform::DosError::kAccessDenied, "A:\\"), std::nullopt);
}

// Marks are read by later runs that may start elsewhere, so a directory entered by a relative name
// must still give paths from the root.
TEST_F(PanelsTest, ARelativePathGivesMarksWithFullPaths) {
  Start({"F2", "type дом", "Enter Tab Ins Alt+X"});
  EXPECT_THAT(Heard(), Says("да теперь каталог дом"));
  EXPECT_EQ(Marks(), "D:\\ДОМ\\ЛИСТ \n");
}

// After the error a key brings the question back at once, and a long enough wait repeats the error
// before it. Esc gives the keys back to the panels, so that Down moves from БАНЯ to ДОМ.
TEST_F(PanelsTest, AWrongPathIsAskedForAgainUntilEsc) {
  const Steps wrong = {"F2", "type нету", "Enter"};
  for (const auto& [step, said] : {std::pair{"Space", "какой каталог"},
                                   {"wait 17000", "путь не найден какой каталог"},
                                   {"Esc Down", "дом"}}) {
    Steps steps = wrong;
    steps.push_back(step);
    StartAfresh(steps);
    EXPECT_THAT(Heard(), SaysInOrder({"ошибка путь не найден", said}));
  }
}

// The mask filters files but not directories: only ЁЖ.BAK is counted, yet БАНЯ and ДОМ are counted
// beside DIR.BAK.
TEST_F(PanelsTest, TheMaskChoosesFilesOfThisDirectoryOnly) {
  Make({"ЁЖ.BAK", "DIR.BAK\\"});
  Start({"Tab Up Enter Ctrl+Y", "type *.bak", "Enter Ctrl+F2 Alt+X"});
  EXPECT_THAT(Heard(), Says("в каталоге 1 файл и 3 подкаталога"));

  // Each later run opens on the mask line, so Enter asks for the mask straight away. A drive, a
  // path, a redirection or a second word is refused aloud; an empty answer keeps the old mask
  // without a complaint.
  for (const std::string answer : {"", "дом\\*.*", "C:*.*", "дом/*", "*.*>нота.txt", "* *"}) {
    Start({"Enter Ctrl+Y", "type  " + answer, "Enter Alt+X"});
    EXPECT_EQ(SavedState().Mask, "*.bak");
    EXPECT_EQ(testing::Value(Heard(), Says("неверный путь")), !answer.empty()) << answer;
  }
}

// The directory has 402 files and the panel holds 400. The 5-byte file sorts last and gets no
// line, but its size must still be in the total, and the last line must be a whole name.
TEST_F(PanelsTest, AFullPanelKeepsItsNamesWholeAndCountsAllSizes) {
  MakeNumbered(401, "БАНЯ\\");
  disk.WriteBytes("БАНЯ\\ЯЯЯЯЯЯЯЯ.TXT", "12345");
  Start({"Enter Ctrl+F2 Ctrl+X Ctrl+PgDn"});
  EXPECT_THAT(Heard(), SaysInOrder({"400 файлов", "5 байтов"}));
  EXPECT_EQ(CursorLine(), "F0000400.TXT");
}

// ЯМБ is 2048 bytes, exactly 2 kilobytes. The heading stands for the directory, 2048 + 3 = 2051
// bytes, which rounds to 2.00. The root, the mask line and the line saying that there are no
// subdirectories have no date, while the heading of БАНЯ has one.
TEST_F(PanelsTest, TellsAboutTheLineAndTheMachine) {
  disk.WriteBytes("ЯМБ", std::string(2048, 'x'));
  disk.WriteBytes("НОТА.TXT", "123");
  const std::pair<std::string, std::string> kCases[] = {
      {"Shift+F5", "размер не определён"},
      {"Tab Down Shift+F5", "размер 2 килобайта"},
      {"Tab Up Shift+F5", "размер каталога 2.00 килобайта"},
      {"Tab Down Ctrl+F4", "второй"},
      {"Ctrl+F5", "создан"},
      {"Enter Ctrl+F5", "создан"},
      {"Up Ctrl+F5", "не определён"},
      {"Tab Up Ctrl+F5", "не определён"},
      {"Enter Down Ctrl+F5", "не определён"},
      {"Enter Ctrl+F2", "подкаталог пуст"},
      {"Down Enter Down Enter Ctrl+F2", "в каталоге 1 подкаталог"},
      {"Ctrl+T", "сейчас 10 часов 20 минут"},
      {"Ctrl+D", "севодня четверг"},
      {"Enter Ctrl+W", "текущий каталог Ди баня"},
  };
  for (const auto& [keys, said] : kCases) {
    StartAfresh({keys});
    EXPECT_THAT(HeardLast(), Says(said)) << keys;
  }
}

// The first run shows that a single request gives the date without the time, so the minutes in the
// second run can only come from the repeated key.
TEST_F(PanelsTest, TheDateAskedForTwiceComesWithTheTime) {
  Start({"Tab Ctrl+F5"});
  EXPECT_THAT(HeardLast(), Not(Says("минут")));
  Start({"Tab", "interrupt 1 Ctrl+F5", "Ctrl+F5"});
  EXPECT_THAT(Heard(), SaysInOrder({"создан", "года", "час", "минут"}));
}

}  // namespace
}  // namespace filemanager
