/*
 * Tests that saving never loses the old content and that filling drive C: respects the user's
 * files. The first tests save through links, with backups, and under a failing write. The others
 * build a share tree, call FillSystemFolder, change one side or the other, and call it again,
 * checking the report and the drive each time. The record that each fill leaves on C: links one
 * call to the next.
 */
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
  // The save must replace the file behind the link and not the link. The backup gets the content
  // that was there, "old", and its own earlier content, "older", is gone.
  EXPECT_EQ(files.Save("A.TXT", "new", "A.BAK"), DosError::kNone);
  EXPECT_EQ(ReadTree(d),
            (LinuxTree{{"doc/real", "new"}, {"a.txt", "-> doc/real"}, {"a.bak", "old"}}));
  EXPECT_EQ(fs::status(d / "doc/real").permissions(), permissions);

  // File and backup are the same file here, spelt differently. The new content must win over the
  // copy of the old.
  EXPECT_EQ(files.Save("A.BAK", "its own backup", "a.bak"), DosError::kNone);
  EXPECT_EQ(Content("A.BAK"), "its own backup");
}

TEST_F(SavingTest, AFullDiskOrAMissingCloseLeavesOnlyTheOldFiles) {
  const LinuxTree old = {{"a.txt", "old"}, {"a.bak", "older"}};
  WriteTree(d, old);
  // The file object dies at the end of this statement without a Close, so nothing may have taken
  // the place of a.txt or a.bak.
  EXPECT_EQ((*files.Replace("A.TXT", "A.BAK"))->Write("never closed"), DosError::kNone);

  const OpenFile file = files.Replace("A.TXT", "A.BAK");
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  // A limit of ten bytes on file size plays the full disk: the text has 19. Only the soft limit is
  // lowered, so that it can be raised again afterwards.
  const rlimit small = {10, limit.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // can be tested.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const DosError written = (*file)->Write("more than ten bytes");
  // The limit holds for the whole process, so it is lifted before any check could print to a log
  // file.
  setrlimit(RLIMIT_FSIZE, &limit);

  EXPECT_EQ(written, DosError::kWriteFault);
  // Close must report the failed write again and must not put the cut-off text in place. The tree
  // afterwards shows that no temporary file is left behind either.
  EXPECT_EQ((*file)->Close(), DosError::kWriteFault);
  EXPECT_EQ(ReadTree(d), old);
}

// The system folder without the host's own record of it.
LinuxTree WithoutManifest(LinuxTree tree) {
  // Matches the record by its file name alone, whether the folder is spelt TALK or talk.
  std::erase_if(tree, [](const auto& file) { return file.first.ends_with("/SHIPPED.LST"); });
  return tree;
}

TEST_F(SavingTest, TheSystemFolderGetsWhatItLacksAndKeepsWhatTheUserHad) {
  const fs::path share = folder.Subfolder("share");
  WriteTree(share, {{"TALK/T.PAR", "shipped"}, {"TALK/NEW.BAT", "new"}, {"TALK/DIC/A", "words"}});
  // The drive already has its folder, in small letters. The new files must go into it, and no
  // second TALK may appear beside it.
  WriteTree(c, {{"talk/t.par", "the user's"}});
  FillReport filled = FillSystemFolder(share, c);
  EXPECT_TRUE(filled.complete);
  // Whether the user wrote it or an older talkdesk did, nothing tells: it stays, and is named once.
  EXPECT_THAT(filled.kept,
              ::testing::ElementsAre(KeptFile{"C:\\TALK\\T.PAR", share / "TALK/T.PAR"}));
  EXPECT_EQ(
      WithoutManifest(ReadTree(c)),
      (LinuxTree{{"talk/t.par", "the user's"}, {"talk/NEW.BAT", "new"}, {"talk/DIC/A", "words"}}));
  EXPECT_TRUE(fs::exists(c / "talk/SHIPPED.LST"));
  // The first fill recorded the shipped version of T.PAR although it left the user's in place, so
  // the second has nothing new to tell.
  EXPECT_THAT(FillSystemFolder(share, c).kept, ::testing::IsEmpty());
}

TEST_F(SavingTest, AnUpdateReplacesTheFilesThatTheUserLeftAsShipped) {
  const fs::path share = folder.Subfolder("share");
  WriteTree(share, {{"TALK/START.BAT", "loop 1"},
                    {"TALK/T.PAR", "settings 1"},
                    {"TALK/T.HLP", "help"},
                    {"TUTOR/ZV.DKT", "course 1"}});
  EXPECT_THAT(FillSystemFolder(share, c).kept, ::testing::IsEmpty());
  // The user edits two of the four files. Only one of them, T.PAR, gets a new version below; T.HLP
  // ships unchanged.
  WriteTree(c, {{"TALK/T.PAR", "my settings"}, {"TALK/T.HLP", "my help"}});

  WriteTree(share, {{"TALK/START.BAT", "loop 2"},
                    {"TALK/T.PAR", "settings 2"},
                    {"TALK/T.HLP", "help"},
                    {"TUTOR/ZV.DKT", "course 2"}});
  // START.BAT and ZV.DKT still match the record of the first fill and are replaced. T.PAR does not
  // match, so it stays and is named.
  const FillReport filled = FillSystemFolder(share, c);
  EXPECT_TRUE(filled.complete);
  // The help changed only on C:, so no new version of it is lost. The new settings are named where
  // the user finds them.
  EXPECT_THAT(filled.kept,
              ::testing::ElementsAre(KeptFile{"C:\\TALK\\T.PAR", share / "TALK/T.PAR"}));
  EXPECT_EQ(WithoutManifest(ReadTree(c)), (LinuxTree{{"TALK/START.BAT", "loop 2"},
                                                     {"TALK/T.PAR", "my settings"},
                                                     {"TALK/T.HLP", "my help"},
                                                     {"TUTOR/ZV.DKT", "course 2"}}));

  // The same version again is quiet; the user's file is his for good.
  WriteTree(c, {{"TALK/START.BAT", "loop 2, mine"}});
  // The record and the share tree both say "loop 2", so the edited file is recognised as the
  // user's and there is no new version to name.
  EXPECT_THAT(FillSystemFolder(share, c).kept, ::testing::IsEmpty());
  EXPECT_EQ(WithoutManifest(ReadTree(c)).at("TALK/START.BAT"), "loop 2, mine");
}

TEST_F(SavingTest, ADriveFilledBeforeAnyRecordWasKeptIsUpdatedWhereItIsAsThatReleaseLeftIt) {
  const fs::path share = folder.Subfolder("share");
  WriteTree(share, {{"TALK/START.BAT", "loop 2"}, {"TALK/T.PAR", "settings 2"}});
  WriteTree(c, {{"TALK/START.BAT", "loop 1"}, {"TALK/T.PAR", "my settings"}});
  // Stands in for the record that the drive lacks. START.BAT has the hash noted here and is
  // updated; T.PAR differs from "settings 1" and so counts as the user's.
  ShippedManifest unrecorded;
  unrecorded.Set("TALK/START.BAT", HashOf("loop 1"));
  unrecorded.Set("TALK/T.PAR", HashOf("settings 1"));

  EXPECT_THAT(FillSystemFolder(share, c, unrecorded).kept,
              ::testing::ElementsAre(KeptFile{"C:\\TALK\\T.PAR", share / "TALK/T.PAR"}));
  EXPECT_EQ(WithoutManifest(ReadTree(c)),
            (LinuxTree{{"TALK/START.BAT", "loop 2"}, {"TALK/T.PAR", "my settings"}}));
}

TEST_F(SavingTest, WhatTheProgramsWriteBackIsPutThereOnceAndThenLeftAlone) {
  const fs::path share = folder.Subfolder("share");
  WriteTree(share, {{"TALK/RQ.INI", "settings 1"}, {"TALK/RQ.CFG", "alarms 1"}});
  EXPECT_TRUE(FillSystemFolder(share, c).complete);
  // The viewer leaves, writing its settings, though the user changed none.
  WriteTree(c, {{"TALK/RQ.INI", "settings 1, as written back"}});

  // RQ.CFG still has its first content, yet it is not updated as an ordinary unedited file would
  // be. Two versions in a row show that neither file is ever named as kept.
  for (const std::string version : {"2", "3"}) {
    WriteTree(share,
              {{"TALK/RQ.INI", "settings " + version}, {"TALK/RQ.CFG", "alarms " + version}});
    const FillReport filled = FillSystemFolder(share, c);
    EXPECT_TRUE(filled.complete);
    EXPECT_THAT(filled.kept, ::testing::IsEmpty()) << version;
    EXPECT_EQ(
        WithoutManifest(ReadTree(c)),
        (LinuxTree{{"TALK/RQ.INI", "settings 1, as written back"}, {"TALK/RQ.CFG", "alarms 1"}}));
  }
  // Once removed, such a file counts as lacking, and the version that ships now, the third, is put
  // there.
  fs::remove(c / "TALK/RQ.CFG");
  EXPECT_THAT(FillSystemFolder(share, c).kept, ::testing::IsEmpty());
  EXPECT_EQ(WithoutManifest(ReadTree(c)).at("TALK/RQ.CFG"), "alarms 3");
}

}  // namespace
}  // namespace platform::testing
