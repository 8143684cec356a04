/*
 * Runs DELTREE, MOVE and two speaking commands as typed lines, then checks the exit code, what is
 * heard and the tree left on the disk. Here 0 means done, and 2 means refused or only partly done.
 */
#include "installation/tests/installed.h"

namespace installation {
namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;
using ::testing::Not;

using TreeCommandsTest = InstalledTest;

TEST_F(TreeCommandsTest, DeltreeRemovesAllOfATreeAndNothingThatItsLinksLeadTo) {
  Given(Under("old", AwkwardTree()) + LinuxTree{{"keep/k", "k"}, {"link", "-> keep"}});
  fs::permissions(disk.Root() / "old/a b", fs::perms::owner_read);
  Run("CD OLD");
  // The current directory is itself the tree to be removed. Afterwards the relative name `link`
  // must still be found, now in the root.
  EXPECT_EQ(Run("DELTREE /Y D:\\OLD"), 0);
  EXPECT_EQ(Run("DELTREE /y link"), 0);
  EXPECT_EQ(Tree(), (LinuxTree{{"keep/k", "k"}}));
}

TEST_F(TreeCommandsTest, WhatIsRefusedIsSaidAndChangesNothing) {
  const LinuxTree tree = {{"doc/in/a", "1"}, {"new", "/"}};
  Given(tree);
  Run("CD DOC");
  for (const char* line :
       {"DELTREE /Y", "DELTREE /Y \\", "DELTREE /Y D:\\", "DELTREE /Y D:", "DELTREE /Y *.*",
        "DELTREE /Y .", "DELTREE /Y in\\..", "DELTREE /Y in\\.\\", "DELTREE /Y in ..", "DELTREE in",
        "DELTREE /Y none", "MOVE /Y \\DOC\\IN \\NEW", "MOVE /Y none other", "MOVE /Y in in\\deeper",
        "MOVE /Y . other"}) {
    EXPECT_EQ(Run(line), 2) << line;
    EXPECT_THAT(Heard(), Not(IsEmpty())) << line;
    // Ends the test at the first change, since the later lines count on the starting tree.
    ASSERT_EQ(Tree(), tree) << line;
  }
}

TEST_F(TreeCommandsTest, DeltreeSaysWhatItCouldNotRemove) {
  Given({{"old/a", "1"}, {"old/b", "2"}});
  disk.FailWhen([first = true](const FileOperation& operation) mutable {
    // Only a delete uses up `first`, as && stops before the exchange for other operations. So one
    // delete fails, and DELTREE must still go on to remove `b`.
    const bool fails = operation.kind == FileOperation::kDelete && std::exchange(first, false);
    return fails ? DosError::kAccessDenied : DosError::kNone;
  });
  EXPECT_EQ(Run("DELTREE /Y OLD"), 2);
  EXPECT_THAT(Heard(), Says("не удалось удалить"));
  EXPECT_EQ(Tree(), (LinuxTree{{"old/a", "1"}}));
}

TEST_F(TreeCommandsTest, TheSpeakersSayTheirWholeCommandLine) {
  Run("Varnesh Ну, как хочешь! ");
  const std::vector<std::string> plain = Heard();
  EXPECT_THAT(plain, Says("ну как хочешь"));
  Run("lumto16 /t=0 Ну, как хочешь! ");
  EXPECT_EQ(Heard(), plain);
}

}  // namespace
}  // namespace installation
