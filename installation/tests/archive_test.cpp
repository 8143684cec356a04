/*
 * Runs the JX archiver on a test machine and compares what it leaves on the disk, in both
 * directions with the host's zip and unzip. Most tests lay out drive D: with Given, run JX with a
 * command letter and read the result back, often by extracting into a fresh D:\OUT. ZipOf builds
 * archives with names and links chosen by the test. The last test repeats a move into volumes
 * under injected file faults.
 */
#include <cstdlib>
#include <random>

#include "base/code_page.h"
#include "installation/archive/zip_writer.h"
#include "installation/tests/installed.h"
#include "platform/testing/ordeals.h"

namespace installation {
namespace {

namespace fs = std::filesystem;
using platform::testing::FileFault;
using ::testing::ElementsAre;

// The size is also the seed, so a second call with the same size gives the expected content again.
// Such bytes hardly compress, which keeps the sizes of archives and volumes predictable.
std::string Noise(std::size_t size) {
  std::string bytes(size, '\0');
  std::ranges::generate(bytes, std::mt19937(size));
  return bytes;
}

// A content that begins with "-> " makes a link.
std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& members) {
  base::StringSink bytes;
  ZipWriter writer(bytes);
  for (const auto& [path, content] : members) {
    ZipEntry entry = {.path = path, .stamp = {.permissions = 0644}, .size = std::ssize(content)};
    // From "-> .." the first three characters are cut, which leaves ".." as the target of the
    // link.
    if (content.starts_with("-> ")) entry = {ZipEntry::Kind::kLink, path, {}, 0, content.substr(3)};
    base::StringSource source(content);
    EXPECT_EQ(writer.Add(entry, source, [] {}), DosError::kNone);
  }
  EXPECT_EQ(writer.Finish(), DosError::kNone);
  return bytes.Bytes();
}

class ArchiveTest : public InstalledTest {
 protected:
  int Jx(const std::string& arguments, const platform::testing::Steps& steps = {}) {
    return Run("JX ARCHWORK.JX " + arguments, steps);
  }

  // Extracts into a fresh D:\OUT, which becomes the current directory.
  LinuxTree Extracted(const std::string& arguments, int exit_code = 0) {
    fs::remove_all(disk.Root() / "out");
    // In a LinuxTree the content "/" stands for an empty directory.
    Given({{"out", "/"}});
    Run("CD \\OUT");
    EXPECT_EQ(Jx(arguments), exit_code) << arguments;
    return ReadTree(disk.Root() / "out");
  }

  // Runs a command of the host in the directory that is drive D:, and returns 0 when it succeeds.
  // The UTF-8 locale is for the Cyrillic and Japanese names.
  int Shell(const std::string& command) {
    return std::system(
        ("cd " + disk.Root().native() + " && export LC_ALL=C.UTF-8 && " + command).c_str());
  }
};

TEST_F(ArchiveTest, UnzipReadsWhatWeWriteAndWeReadWhatZipWrites) {
  Given(Under("doc", AwkwardTree()));
  fs::permissions(disk.Root() / "doc/a b", fs::perms::owner_all);
  // The old date and the mode set above differ from those of a newly made file, so the checks
  // below notice if either is lost. With -y zip stores links as links; one in this tree leads
  // nowhere.
  ASSERT_EQ(Shell("touch -d 2001-02-03 'doc/a b' && zip -qry theirs.zip doc"), 0);
  EXPECT_EQ(Jx("U D:\\ours.zip D:\\DOC\\*.* -r"), 0);
  ASSERT_EQ(Shell("unzip -q ours.zip -d unzipped"), 0);

  EXPECT_EQ(ReadTree(disk.Root() / "unzipped"), Under("doc", AwkwardTree()));
  EXPECT_EQ(Extracted("X D:\\THEIRS.ZIP *.*"), Under("doc", AwkwardTree()));
  // The first copy was packed by JX and unpacked by unzip, the second packed by zip and unpacked
  // by JX.
  for (const char* copy : {"unzipped/doc/a b", "out/doc/a b"}) {
    EXPECT_EQ(fs::last_write_time(disk.Root() / copy),
              fs::last_write_time(disk.Root() / "doc/a b"));
    EXPECT_EQ(fs::status(disk.Root() / copy).permissions(), fs::perms::owner_all);
  }
  // The ? has to match the % of a%1, and E drops the directory doc that X would restore.
  EXPECT_EQ(Extracted("E D:\\OURS.ZIP A?1"), (LinuxTree{{"a%1", "3"}}));
}

TEST_F(ArchiveTest, AMovedDirectoryAsksBeforeItReplacesAFileMovedFromElsewhere) {
  disk.Write("C:\\X\\A", "from C");
  Given({{"X/A", "from D"}, {"X/B", "other"}});
  EXPECT_EQ(Jx("M D:\\ALL.ZIP C:\\X\\A"), 0);
  // The archive keeps no drive letters, so both files are X/A in it. Esc refuses the replacement:
  // the file from C: stays in the archive, the one from D: stays on the disk, and the code is 2
  // although X/B went in.
  EXPECT_EQ(Jx("M D:\\ALL.ZIP D:\\X\\*.* -r", {"key Esc"}), 2);
  EXPECT_EQ(disk.Read("X\\A"), "from D");
  LinuxTree extracted = Extracted("X D:\\ALL.ZIP *.*");
  EXPECT_EQ(extracted["X/A"], "from C");
  EXPECT_EQ(extracted["X/B"], "other");
}

TEST_F(ArchiveTest, ReadsTheCodePageNamesOfADosArchive) {
  const std::string zip = ZipOf({{"AAAAA/BBBBBB.TXT", "1"}});
  // Both names take 12 bytes, one for each letter and one for the separator, so the lengths and
  // offsets in the zip stay right.
  disk.WriteBytes("DOS.ZIP", base::ReplaceAll(zip, "AAAAA/BBBBBB", "ПАПКА\\письмо"_cp));
  EXPECT_EQ(Extracted("X \\DOS.ZIP *.*"), (LinuxTree{{"ПАПКА/письмо.TXT", "1"}}));
}

TEST_F(ArchiveTest, MovingKeepsNamesakesApartAndSparesTheArchiveAndWhatTheMaskLeavesOut) {
  Given({{"one/n.txt", "1"}, {"two/n.txt", "2"}, {"doc/in/a.txt", "3"}, {"doc/b.dat", "4"}});
  // D:\TWO\N.TXT is reached twice, by the mask and by its own line, and the move must still end
  // with 0.
  disk.Write("C:\\F$", "D:\\ONE\\N.TXT\nD:\\TWO\\*.*\nD:\\TWO\\N.TXT\n");
  EXPECT_EQ(Jx("M D:\\DOC\\ARC.TXT @C:\\F$ "), 0);
  // The mask also matches ARC.TXT itself, which must be neither packed nor deleted.
  EXPECT_EQ(Jx("M D:\\DOC\\ARC.TXT D:\\DOC\\*.TXT -r"), 0);
  EXPECT_THAT(disk.List("DOC"), ElementsAre("ARC.TXT", "B.DAT", "IN"));
  EXPECT_EQ(Extracted("X \\DOC\\ARC.TXT *.*"),
            (LinuxTree{{"one/n.txt", "1"}, {"two/n.txt", "2"}, {"doc/in/a.txt", "3"}}));
}

TEST_F(ArchiveTest, VolumesAreUpdatedAndJoinedAgain) {
  Given({{"a", Noise(70'000)}, {"b", Noise(60'000)}});
  EXPECT_EQ(Jx("M ARC. A -v50"), 0);
  // The mask also covers ARC.001 and ARC.002, the archive's own volumes, which must not end up
  // inside it.
  EXPECT_EQ(Jx("M ARC. *.* -v50"), 0);
  // A volume holds 50 * 1024 = 51,200 bytes, so 130,000 bytes of noise fill two and begin a third.
  EXPECT_THAT(disk.List(), ElementsAre("ARC.001", "ARC.002", "ARC.003"));
  EXPECT_EQ(fs::file_size(disk.Root() / "ARC.001"), 50u * 1024);
  EXPECT_EQ(Extracted("X \\ARC.001 *.*"), (LinuxTree{{"a", Noise(70'000)}, {"b", Noise(60'000)}}));
  EXPECT_EQ(Shell("cat ARC.00? > whole.zip && unzip -qqt whole.zip"), 0);

  // A zip has its directory at the end, so without the last volume the rest is no archive.
  disk.Delete("\\ARC.003");
  EXPECT_EQ(Extracted("X \\ARC.001 *.*", 2), LinuxTree());
  EXPECT_THAT(Heard(), Says("не архив"));
}

TEST_F(ArchiveTest, NeverWritesOverWhatItCannotRead) {
  const std::string zip = ZipOf({{"old", Noise(500)}});
  std::string spoilt = zip;
  // A zip's local header takes 30 bytes before the name, so byte 200 falls into the member's data,
  // while the directory at the end stays whole.
  spoilt[200] ^= 1;
  Given({{"a", "1"},
         {"text", "no archive"},
         {"empty", ""},
         {"cut", zip.substr(0, 400)},
         {"spoilt", spoilt},
         {"parts.001", "no volume"}});
  ASSERT_EQ(Shell("zip -q -P secret locked.zip text"), 0);
  // Compared after each attempt: the file A must survive too, although M deletes what it has
  // packed.
  const LinuxTree before = Tree();
  for (const std::string archive : {"TEXT", "EMPTY", "CUT", "SPOILT", "PARTS", "LOCKED.ZIP"}) {
    EXPECT_EQ(Jx("M " + archive + " A -v50"), 2) << archive;
    EXPECT_THAT(Heard(), Says("архив")) << archive;
    ASSERT_EQ(Tree(), before) << archive;
  }
  EXPECT_EQ(Extracted("X \\SPOILT *.*", 2), LinuxTree());
  EXPECT_THAT(Heard(), Says("не удалось"));
}

TEST_F(ArchiveTest, AHostileArchiveStaysInTheCurrentDirectory) {
  const std::string root = disk.Root();
  Given({{"victim", "safe"},
         {"evil", ZipOf({{"../victim", "1"},
                         {"a/../../victim", "2"},
                         {"..\\victim", "3"},
                         {root + "/victim", "4"},
                         {"up", "-> .."},
                         {"up/victim", "5"},
                         {"over", "-> ../victim"},
                         {"over", "6"},
                         {"LPT1", "7"}})},
         {"out", "/"}});
  Run("CD OUT");
  EXPECT_EQ(Jx("X \\EVIL *.*", {"key Enter"}), 2);
  EXPECT_THAT(Heard(), Says("не удалось распаковать"));
  EXPECT_EQ(disk.ReadBytes("\\VICTIM"), "safe");
  // The absolute path lands below the current directory without its leading slash. The name over
  // comes first as a link to the victim and then as a file: the file has to replace the link,
  // since writing through it would change the victim.
  EXPECT_EQ(ReadTree(disk.Root() / "out"),
            (LinuxTree{
                {root.substr(1) + "/victim", "4"}, {"up", "-> .."}, {"over", "6"}, {"LPT1", "7"}}));
}

TEST_F(ArchiveTest, AsksBeforeReplacingAFile) {
  Given({{"a", "mine"}, {"b", "mine"}, {"arc", ZipOf({{"a", "theirs"}, {"b", "theirs"}})}});
  // Esc keeps A and Enter replaces B; a refusal while extracting still ends with 0.
  EXPECT_EQ(Jx("X ARC *.*", {"key Esc", "key Enter"}), 0);
  EXPECT_EQ(disk.ReadBytes("A") + ' ' + disk.ReadBytes("B"), "mine theirs");
  Jx("X ARC *.*", {"close"});
  EXPECT_EQ(disk.ReadBytes("A"), "mine") << "closing the window is no yes";
}

TEST(ArchiveOrdeal, NoFailureWhileMovingIntoVolumesLosesAFileOrGoesUnheard) {
  const std::string old_content = Noise(1500);
  const std::string old_zip = ZipOf({{"old", old_content}});
  platform::testing::FailEachFileOperation({
      .prepare =
          [&](TestMachine& machine) {
            InstallAll(machine);
            // Cut at 1024 bytes to match -v1; the 1500 bytes of noise reach into the second
            // volume.
            WriteTree(machine.Disk().Root(), {{"arc.001", old_zip.substr(0, 1024)},
                                              {"arc.002", old_zip.substr(1024)},
                                              {"doc/new", Noise(900)}});
          },
      .act = [](TestMachine& machine) { machine.Run("JX - M D:\\ARC. D:\\DOC\\*.* -r -v1"); },
      .check =
          [&](TestMachine& machine, const FileFault& fault) {
            // A killed program cannot speak, and a fault outside D: need not be told.
            if (!fault.killed && fault.operation.path.starts_with("D:")) {
              EXPECT_THAT(machine.Heard(), Says("не"));
            }
            // The fault may leave either a single file or volumes.
            const std::string archive = machine.Disk().Exists("ARC") ? "ARC" : "ARC.001";
            // Esc keeps a DOC\NEW that was never deleted, so the checks hold whether the file is
            // still on the disk or only in the archive, but not when it is in neither.
            machine.Run("JX - X " + archive, [] { return "key Esc"; });
            EXPECT_EQ(machine.Disk().ReadBytes("OLD"), old_content);
            EXPECT_EQ(machine.Disk().ReadBytes("DOC\\NEW"), Noise(900));
          },
  });
}

}  // namespace
}  // namespace installation
