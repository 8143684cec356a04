/*
 * Checks the copying and moving of files and trees, through batch files such as CopyFile.bat and
 * MOVEDir.bat and through TRANSFER itself. A test lays out D:, runs a line with the keys that
 * answer its questions, and compares the exit code and usually the whole tree. The last test
 * repeats a move under injected faults and asks that no content is lost from both sides.
 */
#include "installation/tests/installed.h"
#include "platform/testing/ordeals.h"

namespace installation {
namespace {

namespace fs = std::filesystem;
using platform::testing::FileFault;

using TransferTest = InstalledTest;

TEST_F(TransferTest, ACopiedTreeKeepsNamesTimesAndPermissions) {
  // The target is already there as an empty directory named by the alias; the copy has to end up
  // under the real name, "a b".
  Given(Under("a b", AwkwardTree()) + LinuxTree{{"keep/k", "k"}, {"to/AB~OKE", "/"}});
  const fs::file_time_type time = fs::file_time_type::clock::now() - std::chrono::hours(9000);
  // Copying x into twin changes the time of that directory, so its time can be right only if it is
  // set after its contents are written.
  const std::pair<std::string, fs::perms> kStamped[] = {{"a b/x>y", fs::perms::owner_read},
                                                        {"a b/twin", fs::perms::owner_all}};
  for (const auto& [path, permissions] : kStamped) {
    fs::last_write_time(disk.Root() / path, time);
    fs::permissions(disk.Root() / path, permissions);
  }
  EXPECT_EQ(Run("CopyDir.bat D:\\AB~OKE D:\\TO\\AB~OKE"), 0);
  EXPECT_EQ(ReadTree(disk.Root() / "to"), Under("a b", AwkwardTree()));
  for (const auto& [path, permissions] : kStamped) {
    EXPECT_EQ(fs::last_write_time(disk.Root() / "to" / path), time) << path;
    EXPECT_EQ(fs::status(disk.Root() / "to" / path).permissions(), permissions) << path;
  }
}

TEST_F(TransferTest, AsksAboutEachFileOfAMaskThatIsAlreadyThere) {
  const LinuxTree sources = {{"a", "new"}, {"b", "new"}, {"c", "new"}, {"d", "new"}, {"e", "new"}};
  // Enter replaces A, Esc leaves b, c goes without a question, and Alt+X at d breaks off before e
  // is reached. The replaced file keeps the target's spelling, A.
  Given(Under("from", sources) + LinuxTree{{"A", "old"}, {"b", "old"}, {"d", "old"}});
  EXPECT_EQ(
      Run("MOVEFILE.BAT D:\\FROM\\*.* D:\\ C:\\TALK *.*", {"key Enter", "key Esc", "key Alt+X"}),
      2);
  EXPECT_THAT(Heard(), Says("заменить файл"));
  EXPECT_EQ(Tree(), (LinuxTree{{"A", "new"},
                               {"b", "old"},
                               {"c", "new"},
                               {"d", "old"},
                               {"from/b", "new"},
                               {"from/d", "new"},
                               {"from/e", "new"}}));
  EXPECT_EQ(Run("CopyFile.bat D:\\FROM\\B D:\\", {"key Esc"}), 0) << "1 would repeat it for ever";
}

TEST_F(TransferTest, AFileWhoseNameIsAmbiguousInTheTargetIsStillAskedAbout) {
  const LinuxTree tree = {{"from/a.txt", "new"}, {"a.txt", "small"}, {"A.TXT", "capital"}};
  // In the root both a.txt and A.TXT answer to the name, and neither may be overwritten unasked.
  Given(tree);
  EXPECT_EQ(Run("CopyFile.bat D:\\FROM\\A.TXT D:\\", {"key Esc"}), 0);
  EXPECT_EQ(Tree(), tree);
}

TEST_F(TransferTest, RefusesToPutSomethingOntoOrIntoItself) {
  const LinuxTree tree = {{"doc/a", "1"}, {"doc/in/b", "2"}, {"way", "-> doc/in"}};
  Given(tree);
  // The link way leads to doc/in, so D:\WAY\B is the file D:\DOC\IN\B, and D:\WAY\DOC lies inside
  // DOC although its path does not show it.
  const std::pair<std::string, std::string> kCases[] = {
      {"CopyFile.bat D:\\DOC\\A D:\\DOC", ""},
      {"MOVEFILE.BAT D:\\DOC\\IN\\B D:\\WAY", ""},
      {"MOVEDir.bat D:\\DOC D:\\DOC", ""},
      {"MOVEDir.bat D:\\DOC D:\\DOC\\IN\\DOC", "D:\\DOC\\IN\\DOC"},
      {"CopyDir.bat D:\\DOC D:\\WAY\\DOC", "D:\\WAY\\DOC"},
  };
  for (const auto& [line, stand_in] : kCases) {
    // The target directory exists before the call, and the refusal has to take it away again,
    // since the tree must then equal the original.
    if (!stand_in.empty()) disk.MakeDirectory(stand_in);
    EXPECT_EQ(Run(line), 2) << line;
    EXPECT_THAT(Heard(), Says("в самого себя")) << line;
    ASSERT_EQ(Tree(), tree) << line;
  }
}

TEST_F(TransferTest, WithoutRoomTheUserMayMakeSomeAndTryAgain) {
  Given({{"from/a", "content"}});
  // Fewer bytes than the 7 of "content", so the copy cannot fit.
  disk.SetFreeSpace(3);
  EXPECT_EQ(Run("CopyFile.bat D:\\FROM\\A D:\\", {"key Alt+X"}), 2);
  EXPECT_THAT(Heard(), Says("нет места"));
  EXPECT_FALSE(disk.Exists("A"));
  EXPECT_EQ(Run("CopyFile.bat D:\\FROM\\A D:\\",
                [&] {
                  // Runs when the program waits for an answer: room is made first, and Enter then
                  // tries again.
                  disk.SetFreeSpace(1000);
                  return "key Enter";
                }),
            0);
  EXPECT_EQ(disk.ReadBytes("A"), "content");
}

TEST_F(TransferTest, WhatComesIntoATreeWhileItIsMovedIsNotDeleted) {
  Given({{"from/in/a", "new"}, {"to/in/a", "old"}});
  // The new file appears while the question about replacing in/a is open, when the move is already
  // under way. It must neither be deleted nor counted as moved, hence the code 2.
  const auto answer_late = [&] {
    Given({{"from/in/late", "1"}});
    return "key Enter";
  };
  EXPECT_EQ(Run("MOVEDir.bat D:\\FROM D:\\TO", answer_late), 2);
  EXPECT_THAT(Heard(), Says("не удалось удалить"));
  EXPECT_EQ(Tree(), (LinuxTree{{"from/in/late", "1"}, {"to/in/a", "new"}}));
}

TEST_F(TransferTest, MovingALinkToADirectoryLeavesThatDirectoryAlone) {
  Given({{"doc/a", "1"}, {"way", "-> doc"}, {"to", "/"}});
  EXPECT_EQ(Run("MOVEDir.bat D:\\WAY D:\\TO"), 0);
  // What the link leads to is copied, and then only the link is removed.
  EXPECT_EQ(Tree(), (LinuxTree{{"doc/a", "1"}, {"to/a", "1"}}));
}

TEST_F(TransferTest, AStrayKeyDoesNotCutAFailureShort) {
  Given({{"from/a", "1"}});
  disk.FailWrites();
  Install("Stray", [](const platform::Services& services) {
    // The Space arrives before TRANSFER starts, so it is no answer to the failure that follows;
    // Alt+X is.
    services.keyboard.WaitForInput();
    services.clock.Sleep(std::chrono::seconds(1));
    return services.process.Run("TRANSFER", "COPY FILE D:\\FROM\\A D:\\").value();
  });
  EXPECT_EQ(Run("stray", {"key Space", "key Alt+X"}), 2);
  EXPECT_THAT(Heard(), Says("нет места на диске"));
}

// The target is there already, so the move has to copy and delete.
TEST(TransferOrdeal, NoFailureLosesAFileOrGoesUnheard) {
  platform::testing::FailEachFileOperation({
      .prepare =
          [](TestMachine& machine) {
            InstallAll(machine);
            WriteTree(machine.Disk().Root(), {{"from/a", "new a"},
                                              {"from/in/b", "new b"},
                                              {"from/l", "-> a"},
                                              {"to/a", "old a"},
                                              {"to/l", "old l"}});
          },
      .act =
          [](TestMachine& machine) {
            machine.Run("TRANSFER MOVE DIR D:\\FROM D:\\TO", [&machine] {
              // Esc gives up when the program offers to try again; Enter agrees to any other
              // question, such as that about replacing a file.
              const bool failed = ::testing::Value(machine.HeardLast(), Says("повторить"));
              return failed ? "key Esc" : "key Enter";
            });
          },
      .check =
          [](TestMachine& machine, const FileFault& fault) {
            LinuxTree tree = ReadTree(machine.Disk().Root());
            const bool all_moved = !machine.Disk().Exists("FROM");
            // A target holds the old or the new content in full, not a part of either.
            EXPECT_THAT(tree["to/a"], ::testing::AnyOf("old a", "new a"));
            EXPECT_THAT(tree["to/l"], ::testing::AnyOf("old l", "-> a"));
            for (const auto& [path, content] :
                 LinuxTree{{"a", "new a"}, {"in/b", "new b"}, {"l", "-> a"}}) {
              // The [] gives an empty text for a missing path, which equals none of these
              // contents. A file may be on both sides after a failure, but not on neither.
              EXPECT_TRUE(tree["from/" + path] == content || tree["to/" + path] == content) << path;
            }
            // Silence is accepted after a kill, when FROM is gone and the move thus complete, or
            // when the fault lay outside D:.
            if (fault.killed || all_moved || !fault.operation.path.starts_with("D:")) return;
            EXPECT_THAT(machine.Heard(), Says("не удалось"));
          },
  });
}

}  // namespace
}  // namespace installation
