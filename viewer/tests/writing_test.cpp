// Writing and printing a document.
#include "platform/testing/ordeals.h"
#include "viewer/stored/last_positions.h"
#include "viewer/tests/viewer_test.h"

namespace viewer {
namespace {

using WritingTest = ViewerTest;
using platform::testing::FileFault;

TEST_F(WritingTest, AnExistingFileIsOverwrittenExtendedOrLeft) {
  const std::string book(kBook);
  // Extending removes the old end mark 1Ah, so that the book does not come to lie behind it.
  // Leaving the file, by Left or by Esc, keeps the mark.
  for (const auto& [answer, result] : {std::pair<std::string, std::string>{"Enter", book},
                                       {"Right, Enter", "old\n" + book},
                                       {"Left, Enter", "old\n\x1A"},
                                       {"Esc", "old\n\x1A"}}) {
    disk.Write("OUT.TXT", "old\n\x1A");
    Read("F2, type OUT.TXT, Enter, " + answer);
    EXPECT_EQ(disk.Read("OUT.TXT"), result) << answer;
  }
}

TEST_F(WritingTest, TheDocumentItselfIsNeverOverwritten) {
  disk.Write("PAGE.HTM", "<p>раз");
  // Another spelling of BOOK.TXT, with the drive, the current directory, small letters and a
  // closing point, so comparing the names as typed would not be enough. The second Enter would
  // confirm the overwriting.
  Read("F2, type d:\\.\\book.txt., Enter, Enter");
  EXPECT_THAT(HeardLast(), Tells({"Не удается создать файл", "это открытый документ"}));
  Read("Down, Ctrl+K, Ctrl+K, Ctrl+K, Ctrl+W, type BOOK.TXT, Enter, Enter");
  View("PAGE.HTM", "Enter, F2, type PAGE.HTM, Enter, Enter");
  EXPECT_EQ(disk.Read("BOOK.TXT"), kBook);
  EXPECT_EQ(disk.Read("PAGE.HTM"), "<p>раз");
}

TEST_F(WritingTest, AFileThatTheDiskHasNoRoomForIsSaidSo) {
  // Set only now, after the fixture has installed the viewer and written the book.
  disk.FailWrites();
  Read("F2, type OUT.TXT, Enter");
  EXPECT_THAT(HeardLast(), Tells({"Не удается создать файл", "нет места на диске"}));
  // A file that could not be written is not left behind empty or in part.
  EXPECT_FALSE(disk.Exists("OUT.TXT"));
}

TEST_F(WritingTest, TheDocumentAndTheBlockArePrinted) {
  // The whole document is printed, then its last line as a block, and the third request is dropped
  // with Esc. The printer file therefore holds the book followed by that line.
  Read(
      "Ctrl+F9, Enter, Ctrl+End, Ctrl+K, Ctrl+B, Ctrl+K, Ctrl+K, Ctrl+K, Ctrl+F9, Enter, Ctrl+F9, "
      "Esc");
  EXPECT_EQ(disk.Read("C:\\LPT1.PRN"), std::string(kBook) + "   Третий абзац: конец\n");
  EXPECT_THAT(CommandTones(), ElementsAre(kEdgeTone));
}

TEST_F(WritingTest, ABlockThatEndsBeyondTheDocumentIsNotPrinted) {
  // The book has six lines, so this place lies behind its end. It must be stored before the viewer
  // opens the book, as the block is then ended there without a move.
  StoreLastPosition(View().files, "D:\\BOOK.TXT", {7, 1});
  Read("Ctrl+K, Ctrl+K, Ctrl+K, Ctrl+F9, Enter");
  EXPECT_THAT(Heard(), Tells({"Печатать блок"}));
  EXPECT_FALSE(disk.Exists("C:\\LPT1.PRN"));
}

TEST(WritingOrdeal, TheFileIsOldOrNewAndOnlySuccessIsCounted) {
  for (const bool append : {false, true}) {
    // Once longer than what is read at a time, so that a read can fail in the middle of the
    // writing.
    std::string book(kBook);
    while (!append && book.size() < 70'000) book += std::string(250, 'x') + '\n';
    // No fixture is used, as `prepare` sets up the machine that it is given.
    platform::testing::FailEachFileOperation({
        .prepare =
            [&](TestMachine& machine) {
              Prepare(machine);
              machine.Disk().Write("BOOK.TXT", book);
              machine.Disk().Write("OUT.TXT", "old\n");
            },
        .act =
            [&](TestMachine& machine) {
              machine.Run("MURAVEL BOOK.TXT", Script(std::string("F2, type OUT.TXT, Enter, ") +
                                                     (append ? "Right, Enter" : "Enter")));
            },
        .check =
            [&](TestMachine& machine, const FileFault& fault) {
              const std::string old = "old\n";
              const std::string out = machine.Disk().Read("OUT.TXT");
              const bool whole = out == (append ? old : "") + book;
              const auto told = [&](const std::string& words) {
                return Tells({words}).Matches(machine.Heard());
              };
              // A book that did not load whole, or at all, has been reported as such.
              if (told("Записано: 0 строк") || told("Ошибка при добавлении строки") ||
                  told("Нет доступа")) {
                return;
              }
              // Nothing in between may be left: the file is complete or untouched, even after a
              // kill.
              EXPECT_TRUE(whole || out == old);
              // A killed viewer cannot report anything, and a fault outside D: concerns neither
              // the book nor the output, so for those only the contents are checked.
              if (fault.killed || !fault.operation.path.starts_with("D:")) return;
              EXPECT_EQ(told("Записано"), whole);
              EXPECT_EQ(told("Не удается создать файл"), !whole);
            },
    });
  }
}

}  // namespace
}  // namespace viewer
