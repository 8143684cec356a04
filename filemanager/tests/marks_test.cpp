// Marking, and the mark files.
#include <filesystem>

#include "filemanager/tests/manager_test.h"
#include "platform/testing/linux_tree.h"

namespace filemanager {
namespace {

// A and AB hold their own names, so they are 1 and 2 bytes long; the byte counts below rest on
// that. ZOO is empty and can be removed with a plain remove.
class MarksTest : public ManagerTest {
 protected:
  MarksTest() { Make({"A", "AB", "SUB\\C", "ZOO\\"}); }
};

// Marks are kept in the order they were made, and a second Ins on a line takes its mark off. In
// the first case SUB, AB and A are marked in turn, so the last one is announced as third. The
// fifth case leaves SUB and enters it again before the second Ins, so a mark must outlive a change
// of directory.
TEST_F(MarksTest, TheListFollowsThePanels) {
  const struct {
    std::string keys;
    std::string marks;
    std::string said;
  } kCases[] = {
      {"Ins Tab Down Ins Up Ins", "D:\\SUB\\ \nD:\\AB \nD:\\A \n", "третий"},
      {"Tab Down Ins Up Ins Ins", "D:\\AB \n", "снял"},
      {"Tab Down Ins Shift+Ins", "D:\\AB \nD:\\A \n", "отмечены все второй"},
      {"Ins Tab Shift+Ins Shift+Ins", "D:\\SUB\\ \n", "все метки сняты"},
      {"Enter Ins Esc Enter Ins", "", "снял"},
      {"Tab Up Ins", "D:\\*.* \n", "первый"},
      {"Up Ins Down Down Enter Down Ins Shift+Ins", "", "отмечены все"},
      {"Shift+Ins Tab Ins Ctrl+L", "D:\\SUB\\ \nD:\\ZOO\\ \nD:\\A \n", "1 файл и 2 подкаталога"},
      {"Ins Tab Shift+Ins Ctrl+F6", "D:\\SUB\\ \nD:\\A \nD:\\AB \n", "3 байта"},
      {"Ins Tab Ins Alt+C Enter Ins", "D:\\A \n", "метки снять да снял первый"},
      {"F6", "", "меток нет"},
  };
  for (const auto& [keys, marks, said] : kCases) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(StartAfresh({keys, "Alt+X"}), 33);
    EXPECT_EQ(Marks(), marks);
    EXPECT_THAT(Heard(), Says(said));
  }
}

// The 800 60 tone goes with the cursor coming to a marked line. The second run opens on A, still
// marked, and the copy then empties the list. In the third run AB is marked first, so the mark
// that Alt+V brings back is listed after it, and Up to A gives the tone.
TEST_F(MarksTest, AnOperationUsesTheMarksUpAndAltVBringsThemBack) {
  Start({"Tab Ins F4"});
  EXPECT_EQ(disk.Read(kMarksPath), "СПИСОК_ФАЙЛОВ: \nD:\\A \n");
  Start({"F6 Enter"});
  EXPECT_THAT(Tones(), ElementsAre("800 60"));
  EXPECT_EQ(Marks(), "");
  Start({"Down Ins Alt+V Enter Up Alt+X"});
  EXPECT_THAT(Tones(), ElementsAre("800 60"));
  EXPECT_EQ(Marks(), "D:\\AB \nD:\\A \n");
}

// The two names differ only in case, which the host's file system allows and a DOS listing has to
// tell apart.
TEST_F(MarksTest, TheMarkOfATwinIsOnItsLineWhenTheOtherTwinHasGone) {
  platform::testing::WriteTree(disk.Root() / "twins", {{"a.txt", "1"}, {"A.TXT", "2"}});
  // Both are marked, the second is deleted, and the first now shows as A.TXT.
  Start({"Down Enter Ins Down Ins F8 Enter Alt+X"});
  EXPECT_EQ(disk.List("D:\\TWINS"), (std::vector<std::string>{"A.TXT"}));
  Start({"Alt+X"});
  EXPECT_THAT(Tones(), ElementsAre("800 60"));
  EXPECT_THAT(Marks(), HasSubstr("D:\\TWINS\\A.TXT \n"));
  // Ins has to find the mark already on this line and remove it; if the line were taken for
  // unmarked, the path would stay listed.
  Start({"Ins Alt+X"});
  EXPECT_THAT(Marks(), Not(HasSubstr("D:\\TWINS\\A.TXT")));
}

TEST_F(MarksTest, HundredsOfGoneMarksAreOneCountAndTheCountsTellWhatIsThere) {
  MakeNumbered(300, "BIG\\");
  // D:\BIG has no subdirectories, so its files are the active panel.
  Start({"Enter Shift+Ins Alt+X"});
  // The files go behind the manager's back, so the saved list still names all 300.
  for (const auto& entry : std::filesystem::directory_iterator(disk.Root() / "BIG")) {
    std::filesystem::remove(entry);
  }
  // The copy finds nothing to do and leaves the marks alone, which is why both counts after it
  // still report 300 missing.
  EXPECT_EQ(Start({"F6 Enter Ctrl+L Ctrl+F6 Alt+X"}), 33);
  EXPECT_THAT(Heard(), SaysInOrder({"копировать", "нет трёхсот файлов первый ди big",
                                    "помеченных файлов и подкаталогов нет пропавших меток 300",
                                    "ноль байтов пропавших меток 300"}));
  EXPECT_THAT(Heard(), Not(Says("нет файла")));
  EXPECT_THAT(Batch(), Not(HasSubstr("CopyFile")));
  // Esc ends the count, and does nothing else: the user is still in D:\BIG.
  Start({"F6", "interrupt 2 Esc", "Enter", "Alt+X"});
  EXPECT_THAT(Heard(), Says("нет трёхсот"));
  EXPECT_EQ(SavedState().CurrentDir, "D:\\BIG");
}

// All four lines are marked, then A and ZOO go. That leaves AB and SUB, 1 file and 1 subdirectory,
// and the 2 bytes are those of AB.
TEST_F(MarksTest, TheCountsOfMarksLeaveOutWhatHasGoneAndSayHowMuch) {
  Start({"Ins Down Ins Tab Ins Down Ins Alt+X"});
  disk.Delete("D:\\A");
  std::filesystem::remove(disk.Root() / "ZOO");
  Start({"Ctrl+L Ctrl+F6 Shift+F8 Esc Alt+X"});
  EXPECT_THAT(Heard(), SaysInOrder({"помечено 1 файл и 1 подкаталог пропавших меток 2",
                                    "2 байта пропавших меток 2",
                                    "нет одново файла и одново каталога первый"}));
}

// The first line is skipped as the heading even though it looks like a path. Spaces around a path
// are dropped, so the second D:\A is a duplicate. Relative paths, a bare root, inner spaces,
// redirection signs and an overlong name are all refused.
TEST_F(MarksTest, OnlyWholePathsOfAnEditedListAreTaken) {
  const Steps lines = {"D:\\HEADING",
                       "",
                       "  d:\\ab",
                       "D:\\A",
                       "D:\\SUB\\",
                       "SUB\\C",
                       "D:\\",
                       "D:A",
                       "D:\\A ",
                       "D:\\SUB X\\",
                       "D:\\X>D:\\A",
                       "D:\\X>A",
                       "D:\\" + std::string(200, 'X')};
  disk.WriteBytes(kMarksPath, base::JoinLines(lines));
  Start({"Tab Down Alt+X"});
  EXPECT_EQ(Marks(), "d:\\ab \nD:\\A \nD:\\SUB\\ \n");
  // One tone each for SUB at the start, A after Tab and AB after Down; the last shows that d:\ab
  // matches the line AB whatever its case.
  EXPECT_THAT(Tones(), testing::Contains("800 60").Times(3));
}

// 599 foreign paths and AB make 600 marks, and the list takes no more. The second Ins must fail
// just like the first: had the refused line stayed marked, it would have unmarked A instead.
TEST_F(MarksTest, AnOverflowLeavesNoLineMarkedThatIsNotListed) {
  std::string others;
  for (int number = 1; number < 600; ++number) others += "C:\\" + std::to_string(number) + " \n";
  disk.Write(kMarksPath, "\n" + others + "D:\\AB\n");

  Start({"Tab Ins Ins Alt+X"});
  EXPECT_THAT(Heard(), Says("список файлов переполнен список файлов переполнен"));
  // Marking the whole panel overflows at A, so the panel's marks are all taken off, AB's older one
  // included. Down to AB is then silent, and only the foreign paths remain.
  Start({"Shift+Ins Down Alt+X"});
  EXPECT_THAT(Heard(), Says("переполнен все метки сняты"));
  EXPECT_THAT(Tones(), IsEmpty());
  EXPECT_EQ(Marks(), others);
}

}  // namespace
}  // namespace filemanager
