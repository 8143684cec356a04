/*
 * Runs START, the loop that starts the file manager, runs the batch it leaves and starts it again,
 * and checks the disks, the exit code and what was spoken. The first tests install a scripted
 * manager with given exit codes and batches; the later ones drive the real one with key presses,
 * ending with Alt+X. Marks and the cursor's place outlive a run of START, so several tests use a
 * second run to see what the first one left.
 */
#include <filesystem>

#include "installation/tests/installed.h"

namespace installation {
namespace {

using platform::Services;
using platform::testing::SaysInOrder;
using platform::testing::Steps;
using ::testing::ElementsAre;
using ::testing::Not;

// How the loop ends: when the user has left, and when it has stopped.
constexpr int kLeft = 0;
constexpr int kStopped = 255;

class OuterLoopTest : public InstalledTest {
 protected:
  // A file manager that ends with these codes in turn, each time after writing that batch, if any.
  void ManagerThatEnds(std::vector<std::pair<int, std::string>> runs) {
    // The program keeps its own copy of runs, but starts belongs to the fixture: a test that
    // installs a second list must set it back to 0. at() throws if the loop starts the manager
    // more often than the list allows.
    Install("ZL_VANT", [this, runs](const Services&) {
      const auto& [code, batch] = runs.at(starts++);
      if (!batch.empty()) disk.Write("C:\\TALK\\ZL_VANT.BAT", batch);
      return code;
    });
  }

  // Marks everything in D:\FROM, and then presses the keys.
  void WithAllMarked(const Steps& keys) {
    // Subdirectories and files have a panel each, so Shift+Ins is pressed again after Tab.
    Steps steps = {"key Shift+Ins", "key Tab", "key Shift+Ins"};
    steps.insert(steps.end(), keys.begin(), keys.end());
    steps.push_back("key Alt+X");
    Run("CD D:\\FROM");
    EXPECT_EQ(Run("START", steps), kLeft);
  }

  // No file of the user's can be deleted.
  void ForbidDeletingOnD() {
    disk.FailWhen([](const FileOperation& operation) {
      // Drive C: stays free, since the loop has to delete its own batch there.
      const bool users = operation.path.starts_with("D:");
      return users && operation.kind == FileOperation::kDelete ? DosError::kAccessDenied
                                                               : DosError::kNone;
    });
  }

  // The awkward tree's link leads from D:\FROM to this directory, so a copy or deletion that
  // follows the link would show up here.
  const LinuxTree kept = {{"keep/k", "k"}};
  int starts = 0;
};

TEST_F(OuterLoopTest, OnlyTheManagersOwnCodeEndsTheLoop) {
  // MOVE leaves an exit code of its own in the batch, and the loop must still go by the manager's
  // code. The batch that comes with 33 is run before the loop ends.
  ManagerThatEnds({{1, "MOVE\nECHO one>>LOG"}, {11, "ECHO two>>LOG"}, {33, "MOVE\nECHO bye>>LOG"}});
  Run("START");
  EXPECT_EQ(disk.Read("LOG"), "one\ntwo\nbye\n");
  EXPECT_EQ(starts, 3);
}

TEST_F(OuterLoopTest, NoBatchIsRunTwiceOrAfterACrash) {
  // The second run leaves no batch or crashes. If the first batch were still there and ran again,
  // the log would hold "once" twice; if the crashed run's batch ran, it would hold "crashed".
  for (const std::pair<int, std::string>& end :
       {std::pair<int, std::string>{33, ""}, {0, ""}, {255, "ECHO crashed>>LOG"}}) {
    starts = 0;
    disk.Write("LOG", "");
    ManagerThatEnds({{3, "ECHO once>>LOG"}, end, {33, ""}});
    Run("START");
    EXPECT_EQ(disk.Read("LOG"), "once\n") << end.first;
  }
}

TEST_F(OuterLoopTest, AfterACrashTheManagerStartsAgainButNotAfterTwoInARow) {
  constexpr int kCrashed = 255;
  // Only crashes in direct succession count. In the second case a normal run lies between two
  // crashes, so the manager gets 4 starts; in the third, two follow each other and the loop stops
  // after 3.
  const struct {
    std::vector<std::pair<int, std::string>> runs;
    int starts;
    bool stopped;
  } cases[] = {
      {{{kCrashed, ""}, {33, ""}}, 2, false},
      {{{kCrashed, ""}, {1, "ECHO on>>LOG"}, {kCrashed, ""}, {33, ""}}, 4, false},
      {{{1, "ECHO on>>LOG"}, {kCrashed, ""}, {kCrashed, "ECHO crashed>>LOG"}}, 3, true},
  };
  for (const auto& c : cases) {
    starts = 0;
    ManagerThatEnds(c.runs);
    EXPECT_EQ(Run("START"), c.stopped ? kStopped : kLeft) << c.starts;
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(::testing::Value(Heard(), Says("снова завершился с ошибкой")), c.stopped) << c.starts;
    EXPECT_THAT(disk.Read("LOG"), ::testing::Not(::testing::HasSubstr("crashed")));
  }
}

TEST_F(OuterLoopTest, StopsWhenTheOldBatchCannotBeDeleted) {
  disk.Write("C:\\TALK\\ZL_VANT.BAT", "ECHO stale>LOG");
  // DOS does not delete a read-only file. The manager here writes no batch, so a loop that went on
  // would find the stale one and run it.
  std::filesystem::permissions(disk.Root('C') / "TALK/ZL_VANT.BAT",
                               std::filesystem::perms::owner_read);
  ManagerThatEnds({{33, ""}});
  EXPECT_EQ(Run("START"), kStopped);
  EXPECT_THAT(Heard(), Says("работа остановлена"));
  EXPECT_FALSE(disk.Exists("LOG"));
}

TEST_F(OuterLoopTest, DocumentsGoToTheEditorAndTheViewer) {
  std::vector<std::string> tails;
  for (const char* name : {"tarlem", "MURAVEL"}) {
    Install(name, [&](const Services& services) {
      tails.push_back(services.process.CommandTail());
      return 0;
    });
  }
  Given({{"a b", "text"}});
  EXPECT_EQ(Run("START", {"key Tab", "key F4", "key Enter", "key Alt+F1", "key Alt+X"}), kLeft);
  // Both programs add to one list, so the order follows the keys, F4 and then Enter. They are
  // given the alias AB~OKE, since "a b" has a space and is no plain DOS name.
  EXPECT_THAT(tails, ElementsAre("/F1=AB~OKE", "AB~OKE"));
  EXPECT_THAT(disk.Read("C:\\TALK\\LIST"), ::testing::HasSubstr("AB~OKE"));
}

TEST_F(OuterLoopTest, MarkedItemsMoveToAnotherFileSystemWithTheirLinuxNames) {
  Given(Under("from", AwkwardTree()) + kept);
  disk.MakeDirectory("C:\\TO");
  // The current directory of C: is the target; WithAllMarked later sets only that of D:.
  Run("CD C:\\TO");
  ForbidRenaming();
  WithAllMarked({"key Alt+3", "key Shift+F6", "key Enter"});
  EXPECT_THAT(Heard(), Says("готово"));
  EXPECT_EQ(ReadTree(disk.Root('C') / "TO"), AwkwardTree());
  // FROM itself was not marked, so it stays behind empty.
  EXPECT_EQ(Tree(), (kept + LinuxTree{{"from", "/"}}));
}

TEST_F(OuterLoopTest, ACopyThatFailedIsNeverCalledDone) {
  Given({{"from/a", "content"}});
  disk.MakeDirectory("C:\\TO");
  Run("CD C:\\TO");
  // The 3 free bytes are fewer than the 7 of "content"; no part of the copy may remain.
  disk.SetFreeSpace(3);
  WithAllMarked({"key Alt+3", "key F6", "key Enter", "key Esc"});
  EXPECT_THAT(Heard(), Says("нет места"));
  EXPECT_THAT(Heard(), Says("копирование прервано"));
  EXPECT_THAT(Heard(), Not(Says("готово")));
  EXPECT_FALSE(disk.Exists("C:\\TO\\A"));
}

TEST_F(OuterLoopTest, MarkedItemsGoIntoAnArchiveAndComeBack) {
  Given(Under("from", AwkwardTree()) + kept);
  WithAllMarked({"key Shift+F9", "type arc", "key Enter", "key Enter"});
  EXPECT_THAT(disk.List("D:\\FROM"), ElementsAre("ARC"));

  Run("START", {"key Ins", "key Ctrl+F9", "key Enter", "key Esc", "key Enter", "key Alt+X"});
  disk.Delete("D:\\FROM\\ARC");
  EXPECT_EQ(Tree(), Under("from", AwkwardTree()) + kept);
}

TEST_F(OuterLoopTest, ArchivesWhoseSubdirectoriesCannotBeMadeAreUnpackedBesideThemselves) {
  Given({{"from/a", "1"}, {"from/b", "2"}});
  for (const char* line : {"CD FROM", "JX - M ONE A", "JX - M TWO B"}) Run(line);
  Run("START",
      {"key Shift+Ins", "key Ctrl+F9", "key Enter", "key Enter", "key Enter", "key Alt+X"});
  // Each archive has no extension and so takes the very name its subdirectory would get; A and B
  // therefore land in FROM itself.
  EXPECT_THAT(disk.List("D:\\FROM"), ElementsAre("A", "B", "ONE", "TWO"));
}

TEST_F(OuterLoopTest, AFailedUnpackingOrDeletionIsNeverCalledDone) {
  Given({{"from/arc", "no archive"}, {"from/old/x", "1"}});
  WithAllMarked({"key Ctrl+F9", "key Enter", "key Esc", "key Enter"});
  EXPECT_THAT(Heard(), Says("разпаковка прервана"));
  EXPECT_THAT(Heard(), Not(Says("готово")));

  ForbidDeletingOnD();
  WithAllMarked({"key Shift+F8", "key Enter"});
  EXPECT_THAT(Heard(), Says("удаление прервано"));
  EXPECT_THAT(Heard(), Not(Says("готово")));
  EXPECT_TRUE(disk.Exists("D:\\FROM\\OLD\\X"));
}

TEST_F(OuterLoopTest, AMarkedItemThatIsGoneStopsNothing) {
  Given({{"from/x", "/"}, {"from/y/y", "1"}, {"from/z/z", "2"}, {"from/v", "3"}, {"from/w", "4"}});
  // F8 deletes the item under the cursor, once in each panel, so Shift+F8 meets marks whose items
  // are already gone.
  WithAllMarked(
      {"key F8", "key Enter", "key Tab", "key F8", "key Enter", "key Shift+F8", "key Enter"});
  EXPECT_THAT(Heard(), Says("готово"));
  EXPECT_THAT(Heard(), Not(Says("прервано")));
  EXPECT_EQ(Tree(), (LinuxTree{{"from", "/"}}));
  // A new run would still show marks that the deletion had left over.
  Run("START", {"key Alt+V", "key Enter", "key Ctrl+L", "key Alt+X"});
  EXPECT_THAT(Heard(), Says("меток нет"));

  Given({{"from/x", "/"}, {"from/y/y", "1"}, {"from/a", "2"}});
  disk.MakeDirectory("C:\\TO");
  Run("CD C:\\TO");
  WithAllMarked({});
  // The marks were made in a run that has ended; now a file and a directory vanish before the next
  // run uses them.
  disk.Delete("D:\\FROM\\A");
  std::filesystem::remove(disk.Root() / "from" / "x");
  Run("START", {"key Alt+3", "key F6", "key Enter", "key Alt+X"});
  EXPECT_THAT(Heard(), SaysInOrder({"нет одново файла и одново каталога первый ди", "готово"}));
  EXPECT_EQ(ReadTree(disk.Root('C') / "TO"), (LinuxTree{{"y/y", "1"}}));
}

TEST_F(OuterLoopTest, AMarkOfATwinLeadsToItAfterTheOtherTwinHasGone) {
  Given({{"from/a.txt", "small"}, {"from/A.TXT", "capital"}});
  disk.MakeDirectory("C:\\TO");
  Run("CD C:\\TO");
  Run("CD D:\\FROM");
  // The files panel is the active one, since there are no subdirectories.
  Run("START",
      {"key Shift+Ins", "key F8", "key Enter", "key Alt+3", "key F6", "key Enter", "key Alt+X"});
  // Which twin F8 deletes is left open: the test asks only that one is left and that the copy has
  // its name and content.
  const LinuxTree left = ReadTree(disk.Root() / "from");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(ReadTree(disk.Root('C') / "TO"), left);

  Run("START", {"key Alt+V", "key Enter", "key Ctrl+L", "key Alt+4", "key Shift+F8", "key Enter",
                "key Alt+X"});
  EXPECT_THAT(Heard(), SaysInOrder({"помечен 1 файл", "удаление одново файла да готово"}));
  EXPECT_EQ(ReadTree(disk.Root() / "from"), LinuxTree());
}

TEST_F(OuterLoopTest, TheItemsThatADeletionDidNotReachCanBeMarkedAgain) {
  Given({{"from/y/y", "1"}, {"from/z/z", "2"}});
  ForbidDeletingOnD();
  WithAllMarked({"key Shift+F8", "key Enter"});
  EXPECT_THAT(Heard(), Says("удаление прервано"));
  // Neither directory could be deleted, so both must still be on record as marked.
  Run("START", {"key Alt+V", "key Enter", "key Ctrl+L", "key Alt+X"});
  EXPECT_THAT(Heard(), Says("помечено 2 подкаталога"));
}

TEST_F(OuterLoopTest, ExactlyTheMarkedItemsAreDeleted) {
  Given(Under("from", AwkwardTree()) + kept);
  WithAllMarked({"key Shift+F8", "key Enter"});
  EXPECT_EQ(Tree(), (kept + LinuxTree{{"from", "/"}}));
}

TEST_F(OuterLoopTest, ARenamedDirectoryStaysUnderTheCursor) {
  Given({{"old/x", "1"}, {"new/y", "2"}});
  // Down leads from new to old, which becomes newer. The next run deletes what is under the
  // cursor; had the cursor gone back to the top, new would be lost instead.
  Run("START", {"key Down", "key Shift+F7", "type NEWER", "key Enter", "key Alt+X"});
  Run("START", {"key F8", "key Enter", "key Enter", "key Alt+X"});
  EXPECT_EQ(Tree(), (LinuxTree{{"new/y", "2"}}));
}

TEST_F(OuterLoopTest, ADirectoryRenamedToANameThatShowsAsAnAliasStaysUnderTheCursor) {
  Given({{"aaa/old/x", "1"}, {"aaa/zzz/z", "2"}});
  Run("CD D:\\AAA");
  // Документы has 9 letters, one more than a DOS name holds, so the panel shows an alias that
  // differs from what was typed.
  Run("START", {"key Shift+F7", "type Документы", "key Enter", "key F8", "key Enter", "key Enter",
                "key Alt+X"});
  EXPECT_EQ(Tree(), (LinuxTree{{"aaa/zzz/z", "2"}}));
}

TEST_F(OuterLoopTest, AfterAFailedRenameTheCursorStaysOnTheDirectory) {
  Given({{"aaa/new/y", "3"}, {"aaa/old/x", "1"}});
  Run("CD D:\\AAA");
  // The name NEW is taken, so the rename fails. F8 then deletes what the cursor is on, and the
  // survival of new/y shows that this was still old.
  Run("START", {"key Down", "key Shift+F7", "type NEW", "key Enter", "key Esc", "key F8",
                "key Enter", "key Enter", "key Alt+X"});
  EXPECT_THAT(Heard(), SaysInOrder({"такое имя уже есть", "ну как хочешь", "подкаталог оу эл ди"}));
  EXPECT_EQ(Tree(), (LinuxTree{{"aaa/new/y", "3"}}));
}

TEST_F(OuterLoopTest, ADirectoryIsRenamedAndRemoved) {
  Given({{"a b/x", "1"}});
  Run("START", {"key Shift+F7", "type Новый", "key Enter", "key Alt+X"});
  // The name keeps the case in which it was typed.
  EXPECT_EQ(Tree(), (LinuxTree{{"Новый/x", "1"}}));
  Run("START", {"key F8", "key Enter", "key Enter", "key Alt+X"});
  EXPECT_EQ(Tree(), LinuxTree());
}

}  // namespace
}  // namespace installation
