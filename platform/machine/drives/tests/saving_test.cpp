#include <sys/resource.h>

#include <csignal>

#include "platform/machine/drives/system_folder.h"
#include "platform/machine/drives/tests/drives_test.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;

using SavingTest = DrivesTest;

TEST_F(SavingTest, GoesThroughALinkAndKeepsPermissionsAndABackup) {
  WriteTree(d, {{"doc/real", "old"}, {"a.txt", "-> doc/real"}, {"a.bak", "older"}});
  const fs::perms permissions = fs::perms::owner_all | fs::perms::group_read;
  fs::permissions(d / "doc/real", permissions);
  EXPECT_EQ(files.Save("A.TXT", "new", "A.BAK"), DosError::kNone);
  EXPECT_EQ(ReadTree(d),
            (LinuxTree{{"doc/real", "new"}, {"a.txt", "-> doc/real"}, {"a.bak", "old"}}));
  EXPECT_EQ(fs::status(d / "doc/real").permissions(), permissions);

  EXPECT_EQ(files.Save("A.BAK", "its own backup", "a.bak"), DosError::kNone);
  EXPECT_EQ(Content("A.BAK"), "its own backup");
}

TEST_F(SavingTest, AFullDiskOrAMissingCloseLeavesOnlyTheOldFiles) {
  const LinuxTree old = {{"a.txt", "old"}, {"a.bak", "older"}};
  WriteTree(d, old);
  EXPECT_EQ((*files.Replace("A.TXT", "A.BAK"))->Write("never closed"), DosError::kNone);

  const OpenFile file = files.Replace("A.TXT", "A.BAK");
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit small = {10, limit.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const DosError written = (*file)->Write("more than ten bytes");
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_EQ(written, DosError::kWriteFault);
  EXPECT_EQ((*file)->Close(), DosError::kWriteFault);
  EXPECT_EQ(ReadTree(d), old);
}

TEST_F(SavingTest, TheSystemFolderGetsOnlyWhatItLacks) {
  const fs::path share = folder.Subfolder("share");
  WriteTree(share, {{"TALK/T.PAR", "shipped"}, {"TALK/NEW.BAT", "new"}, {"TALK/DIC/A", "words"}});
  WriteTree(c, {{"talk/t.par", "the user's"}});
  EXPECT_TRUE(FillSystemFolder(share, c));
  EXPECT_EQ(
      ReadTree(c),
      (LinuxTree{{"talk/t.par", "the user's"}, {"talk/NEW.BAT", "new"}, {"talk/DIC/A", "words"}}));
}

}  // namespace
}  // namespace platform::testing
