/*
 * Runs the viewer on scripted keys against a bookmark file written beforehand, then reads that
 * file back and compares its records. LayBookmarks writes the starting records and Listed turns a
 * file into a short text, so an expectation is a plain string. The table kChanges pairs keys with
 * the text they should leave; the fixture's tests use it on a sound disk, and the ordeal at the
 * end uses it again while file operations fail. Both need the file laid anew before the keys run.
 */
#include "platform/testing/ordeals.h"
#include "viewer/stored/bookmark_file.h"
#include "viewer/tests/viewer_test.h"

namespace viewer {
namespace {

using platform::testing::FileFault;

constexpr std::string_view kMainFile = "C:\\TALK\\RQ.VBM";

// The stored positions are wrong on purpose.
void LayBookmarks(TestMachine& machine) {
  machine.Disk().Write("OTHER.TXT", "");
  // "one" and "two" are the first and second bookmarks of D:\BOOK.TXT but the second and fourth
  // records of the file. A change that took the number in the list for the number in the file
  // would hit "other" or "one" and show in the listing.
  machine.Disk().WriteBytes(kMainFile, EncodeBookmarks({{"D:\\OTHER.TXT", "other", 1, 2},
                                                        {"D:\\BOOK.TXT", "one", 2, 1},
                                                        {"D:\\GONE\\BOOK.TXT", "gone", 3, 3},
                                                        {"D:\\BOOK.TXT", "two", 99, 1}}));
}

// "name line" for each record.
std::string Listed(TestMachine& machine, std::string_view path = kMainFile) {
  std::string listed;
  // A failed read counts as no records, so a file that does not exist lists as an empty text. The
  // ordeal relies on this for MY.VBM, whose state before the keys is "".
  for (const BookmarkRecord& record : ReadBookmarks(machine.View().files, path).ValueOr({})) {
    listed += record.name + ' ' + std::to_string(record.line) + "; ";
  }
  return listed;
}

constexpr std::string_view kUntouched = "other 1; one 2; gone 3; two 99; ";

const struct {
  std::string keys, after;
} kChanges[] = {
    {"Ctrl+M, Ins, type new, Enter", "other 1; one 2; gone 3; two 99; new 1; "},
    {"Ctrl+M, Down, Space, Enter", "other 1; one 2; gone 3; two 1; "},
    {"Ctrl+M, F10, 3, Enter, Enter", "other 1; gone 3; two 99; "},
    {"F10, 4, Enter, 2, Enter, Enter", "other 1; one 2; two 99; "},
};

class BookmarksTest : public ViewerTest {
 protected:
  BookmarksTest() { LayBookmarks(*this); }
};

TEST_F(BookmarksTest, EachChangeHitsItsOwnRecord) {
  for (const auto& [keys, after] : kChanges) {
    LayBookmarks(*this);
    Read(keys);
    EXPECT_EQ(Listed(*this), after) << keys;
    // The length 4 is needed because the literal holds zero bytes. The same bytes are expected
    // after each row, even the third, where "one" is gone and "gone" has become the second record.
    EXPECT_EQ(disk.ReadBytes(kMainFile).substr(113 + 109, 4), std::string("\2\0\0\0", 4));
  }
  EXPECT_THAT(HeardLast(), Tells({"Удалено 1 закладок"}));
}

TEST_F(BookmarksTest, NoChangesNothing) {
  Read("Ctrl+M, Del, Esc, Space, Esc, Ins, Esc, Esc, F10, 4, Enter, 2, Enter, Esc");
  EXPECT_EQ(Listed(*this), kUntouched);
}

TEST_F(BookmarksTest, ABookmarkBeyondTheEndIsReported) {
  Read("Ctrl+M, End, Enter, Enter");
  EXPECT_THAT(Heard(), Tells({"Не удается перейти к закладке", "текст"}));
  EXPECT_EQ(Place(), "1:1");
}

TEST_F(BookmarksTest, GlobalBookmarksFollowTheFileName) {
  Set("Global= on");
  Set("ShowLine= on");
  Read("Ctrl+M");
  EXPECT_THAT(ScreenText(), HasSubstr("gone                    : :            3"));
  EXPECT_THAT(ScreenText(), Not(HasSubstr("other")));
}

TEST_F(BookmarksTest, DeletingTheOnlyBookmarkDeletesTheFile) {
  disk.WriteBytes(kMainFile, EncodeBookmarks({{"D:\\BOOK.TXT", "one", 2, 1}}));
  Read("Ctrl+M, Del, Enter");
  EXPECT_FALSE(disk.Exists(kMainFile));
  EXPECT_THAT(HeardLast(), Tells({"Закладок нет"}));
}

TEST_F(BookmarksTest, AnEntryOfTheAdditionalFileChangesOnlyItsTwin) {
  // The main file's two bookmarks are items 1 and 2, so these are 3, 4 and 5. Items 3 and 4 have
  // no counterpart in the main file and answer with the edge tone; item 5 matches "two 99" there
  // although its last number is 4, not 1.
  disk.WriteBytes("BOOK.VBM", EncodeBookmarks({{"D:\\BOOK.TXT", "foreign", 4, 1},
                                               {"D:\\BOOK.TXT", "nowhere", 4, -3},
                                               {"D:\\BOOK.TXT", "two", 99, 4}}));
  Read("Ctrl+M, 3, Del, Space, 4, Del");
  EXPECT_THAT(CommandTones(), ElementsAre(kEdgeTone, kEdgeTone, kEdgeTone));
  EXPECT_EQ(Listed(*this), kUntouched);
  Read("Ctrl+M, 5, Del, Enter");
  EXPECT_EQ(Listed(*this), "other 1; one 2; gone 3; ");
}

TEST_F(BookmarksTest, TheyAreSavedToAFileAndReadFromOne) {
  Set("Auto_Add= off");
  Read("Ctrl+M, F2, Enter, F2, Down, Enter, Right, Enter");
  EXPECT_EQ(Listed(*this, "BOOK.VBM"), "one 2; two 99; one 2; two 99; ");
  // Two bookmarks of the main file and four from BOOK.VBM make six, so item 6 is the last "two".
  Read("Ctrl+M, F3, type NONE.VBM, Enter, Enter, F3, type *.VBM, Enter, Enter, 6");
  EXPECT_THAT(Heard(), Tells({"Файл не найден"}));
  EXPECT_THAT(HeardLast(), Tells({"two"}));
}

TEST_F(BookmarksTest, TheMainFileIsNoTargetForSaving) {
  for (const std::string answer : {"Enter", "Right, Enter"}) {
    Read("Ctrl+M, F2, Ctrl+Y, type c:\\talk\\rq.vbm, Enter, " + answer);
    EXPECT_THAT(HeardLast(), Tells({"Не удается создать файл"}));
    EXPECT_EQ(Listed(*this), kUntouched);
  }
}

void ExpectOldOrNew(const std::string& keys, const std::string& file, std::string_view before,
                    std::string_view after) {
  platform::testing::FailEachFileOperation({
      .prepare =
          [](TestMachine& machine) {
            Prepare(machine);
            LayBookmarks(machine);
          },
      .act = [&](TestMachine& machine) { machine.Run("MURAVEL BOOK.TXT", Script(keys)); },
      .check =
          [&](TestMachine& machine, const FileFault& fault) {
            if (!fault.operation.path.ends_with(file)) return;
            const std::string listed = Listed(machine, file);
            EXPECT_THAT(listed, ::testing::AnyOf(before, after)) << keys;
            // A killed run cannot speak, so a message is demanded only when the viewer lived on
            // and the file kept its old records.
            if (listed == before && !fault.killed) {
              EXPECT_THAT(machine.Heard(),
                          ::testing::AnyOf(Tells({"Не удается"}), Tells({"Ошибка"})));
            }
          },
  });
}

TEST(BookmarksOrdeal, AFileIsOldOrNewAndAFailureIsHeard) {
  for (const auto& [keys, after] : kChanges) {
    ExpectOldOrNew(keys, std::string(kMainFile), kUntouched, after);
  }
  ExpectOldOrNew("Ctrl+M, F2, Ctrl+Y, type MY.VBM, Enter", "MY.VBM", "", "one 2; two 99; ");
}

}  // namespace
}  // namespace viewer
