/*
 * Drives the DOS file calls against real Linux directories and checks both the answers and what is
 * left on disk. Most tests lay out a tree with WriteTree, make calls through `files`, and compare
 * names, contents or the tree read back. They cover error codes, current directories, the path
 * length limit, searches, links and devices. A tree entry whose content is "/" is a directory, and
 * "-> x" is a link to x.
 */
#include <sys/stat.h>

#include "platform/machine/drives/tests/drives_test.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

using DosFilesTest = DrivesTest;

// The calls run while the table is being built, from top to bottom, as a braced list guarantees.
// All work on one tree, so a call that wrongly succeeded could also upset the rows after it; the
// comparison at the end catches such a change.
TEST_F(DosFilesTest, FailuresHaveTheirDosCodesAndChangeNothing) {
  const LinuxTree tree = {{"a", "1"}, {"b", "2"}, {"locked", "3"}, {"full/x", "4"}, {"here", "/"}};
  WriteTree(d, tree);
  fs::permissions(d / "locked", fs::perms::owner_read);
  // With HERE as the current directory, the row that removes D:\HERE meets the code for that case,
  // 16, and not the 5 of an ordinary refusal.
  ASSERT_EQ(files.ChangeDirectory("here"), DosError::kNone);

  const std::pair<DosError, int> kCases[] = {
      {files.Open("\\none", OpenMode::kRead).Error(), 2},
      {files.Open("\\none\\a", OpenMode::kCreate).Error(), 3},
      {files.Open("\\a\\a", OpenMode::kRead).Error(), 3},
      {files.Open("\\full", OpenMode::kRead).Error(), 5},
      {files.Open("\\A", OpenMode::kCreateNew).Error(), 5},
      {files.Open("\\locked", OpenMode::kCreate).Error(), 5},
      {files.Open("*.*", OpenMode::kCreate).Error(), 3},
      {files.Open("Q:a", OpenMode::kRead).Error(), 15},
      {files.Save("\\locked", "x"), 5},
      {files.Delete("\\locked"), 5},
      {files.Delete("\\full"), 5},
      {files.Rename("\\a", "\\B"), 5},
      {files.Rename("\\here", "\\there"), 5},
      {files.MakeDirectory("\\FULL"), 5},
      {files.RemoveDirectory("\\full"), 5},
      {files.RemoveDirectory("\\none"), 3},
      {files.RemoveDirectory(""), 3},
      {files.RemoveDirectory("C:\\"), 5},
      {files.RemoveDirectory("D:\\HERE"), 16},
      {files.ChangeDirectory("\\a"), 3},
      {files.Search("\\*.none").Error(), 18},
      {files.Search("\\none\\*.*").Error(), 3},
  };
  for (const auto& entry : kCases) {
    // The difference of the two addresses is the row's index, which tells which call failed.
    EXPECT_EQ(static_cast<int>(entry.first), entry.second) << "case " << &entry - kCases;
  }
  EXPECT_EQ(ReadTree(d), tree);
}

// Changing to "c:talk" also makes C: the current drive, while D: keeps its own place in AB~OKE\IN.
// That is why "D:x" still reads the file in "a b/in".
TEST_F(DosFilesTest, EachDriveHasItsCurrentDirectoryUnderShownNames) {
  WriteTree(d, {{"a b/in/x", "1"}});
  WriteTree(c, {{"talk", "/"}});
  EXPECT_EQ(files.ChangeDirectory("a b\\in\\"), DosError::kNone);
  EXPECT_EQ(files.ChangeDirectory("c:talk"), DosError::kNone);
  EXPECT_EQ(files.CurrentDirectory(), "C:\\TALK");
  EXPECT_EQ(Content("D:x"), "1");
  // The path starts from D:'s directory, AB~OKE\IN; ".." drops IN and "." adds nothing. The last
  // part need not exist and keeps the spelling it was given.
  EXPECT_EQ(files.FullPath("d:..\\.\\Long name.txt"), "D:\\AB~OKE\\Long name.txt");
  EXPECT_EQ(files.DosPathOf(d / "a b/in/x"), "D:\\AB~OKE\\IN\\X");
  // The scratch folder holds both drives but lies on neither, so it has no DOS path.
  EXPECT_EQ(files.DosPathOf(folder.Path()), std::nullopt);

  // The current directory of D: vanishes behind the program's back. Going to the drive must still
  // work, and it ends at the root.
  fs::remove_all(d / "a b");
  EXPECT_EQ(files.ChangeDirectory("D:"), DosError::kNone);
  EXPECT_EQ(files.CurrentDirectory(), "D:\\");
}

TEST_F(DosFilesTest, ADirectoryWithTooLongAPathCannotBeEntered) {
  // Each level adds nine characters, the backslash and eight digits. From "D:\" with 3 the path
  // grows to 11, 20 and so on, and the loop ends at exactly 137.
  while (files.CurrentDirectory().size() < 137) {
    ASSERT_EQ(files.MakeDirectory("12345678"), DosError::kNone);
    ASSERT_EQ(files.ChangeDirectory("12345678"), DosError::kNone);
  }
  // Both directories can be made, but entering them would give 137 + 9 = 146 and 137 + 8 = 145
  // characters. Only the second is still allowed.
  for (const char* name : {"12345678", "1234567"}) ASSERT_FALSE(Failed(files.MakeDirectory(name)));
  EXPECT_EQ(files.ChangeDirectory("12345678"), DosError::kPathNotFound);
  EXPECT_EQ(files.ChangeDirectory("1234567"), DosError::kNone);
  EXPECT_EQ(files.CurrentDirectory().size(), 145u);
}

TEST_F(DosFilesTest, ASearchIsSortedAndLeavesOutWhatCouldBlock) {
  WriteTree(d, {{"sub/b.txt", "12"}, {"sub/a", "/"}, {"sub/.rc", ""}, {"sub/piped", "-> pipe"}});
  // Opening a pipe for reading would wait for a writer, so neither the pipe nor the link to it may
  // be listed, and opening it must fail at once.
  mkfifo((d / "sub/pipe").c_str(), 0666);
  // The size is more than 32 bits can hold (4,294,967,295), so a size cut short on the way would
  // show.
  fs::resize_file(d / "sub/b.txt", 5'000'000'000);

  EXPECT_THAT(Names(), ElementsAre("SUB"));
  EXPECT_THAT(Names("sub\\*.* "),
              ElementsAre(".", "..", "A", "B.TXT", ::testing::StartsWith("RC~")));
  EXPECT_THAT(Names("sub\\?.t*"), ElementsAre("B.TXT"));
  EXPECT_EQ(files.Find("sub\\b.txt")->size, 5'000'000'000);
  EXPECT_EQ(files.Find("sub\\.rc")->attributes, DirEntry::kHidden | DirEntry::kArchive);
  EXPECT_FALSE(files.Open("sub\\pipe", OpenMode::kRead));
  EXPECT_FALSE(files.Open("sub\\pipe", OpenMode::kAppend));
}

TEST_F(DosFilesTest, TheNamesAloneTellDirectoriesFromFilesAsASearchDoes) {
  WriteTree(d, {{"b", "1"}, {"a", "/"}, {"todir", "-> a"}, {"tofile", "-> b"}, {"no", "-> none"}});
  mkfifo((d / "pipe").c_str(), 0666);

  std::vector<std::string> found;
  for (const ListedName& item : files.ListNames(".").ValueOr({})) {
    // A backslash after the DOS name marks a directory and a blank a file. The link to a directory
    // counts as a directory, the dangling link as a file, and the pipe is left out.
    found.push_back(item.name + (item.is_directory ? "\\" : " ") + item.linux_name);
  }
  EXPECT_THAT(found, ElementsAre("A\\a", "B b", "NO no", "TODIR\\todir", "TOFILE tofile"));
  EXPECT_EQ(files.ListNames("none").Error(), DosError::kPathNotFound);
}

TEST_F(DosFilesTest, OfALinkOnlyTheLinkIsDeletedOrMoved) {
  WriteTree(d, {{"dir/f", "1"}, {"todir", "-> dir"}, {"tofile", "-> dir/f"}, {"broken", "-> no"}});
  // Comparisons look through links, even for a name in "todir" that does not exist yet. Deleting
  // and renaming act on the link itself: "todir" can be removed although the directory behind it
  // holds a file.
  EXPECT_TRUE(files.SameFile("tofile", "todir\\F"));
  EXPECT_TRUE(files.Encloses("dir", "todir\\new"));
  EXPECT_EQ(files.DosPathOf(d / "tofile"), "D:\\TOFILE");
  EXPECT_EQ(files.RemoveDirectory("todir"), DosError::kNone);
  EXPECT_EQ(files.Delete("broken"), DosError::kNone);
  EXPECT_EQ(files.Rename("tofile", "moved"), DosError::kNone);
  EXPECT_EQ(ReadTree(d), (LinuxTree{{"dir/f", "1"}, {"moved", "-> dir/f"}}));
}

TEST_F(DosFilesTest, ThePrinterAppendsToItsFileAndNulSwallows) {
  // Three of the four names are the printer, with or without drive, colon and capitals, hence
  // three pages in the file. Nothing may appear on D:, the current drive.
  for (const char* device : {"LPT1", "D:\\lpt1:", "prn", "nul"}) {
    EXPECT_EQ(files.Save(device, "page "), DosError::kNone) << device;
  }
  EXPECT_EQ(Content("C:\\LPT1.PRN"), "page page page ");
  EXPECT_EQ(ReadTree(d), LinuxTree());
}

}  // namespace
}  // namespace platform::testing
