/*
 * Runs Tirvel on a simulated machine and checks that it shows a text file on the screen and speaks
 * the last line. Each test writes the file it needs; without an argument the program reads
 * C:\TALK\LIST.
 */
#include "batchtools/tirvel/tirvel.h"

#include "platform/testing/machine_test.h"

namespace {

using namespace platform::testing;
using testing::ElementsAre;

class TirvelTest : public MachineTest {
 protected:
  TirvelTest() { Install("Tirvel", tirvel::Main); }
};

TEST_F(TirvelTest, ShowsTheListOnAClearScreenAndSpeaksItsLastLine) {
  disk.Write("C:\\TALK\\LIST", "раз\nдва\n");
  // Leaves text on the screen, so finding the list in row 1 proves that it was cleared.
  Run("ECHO old old old");
  EXPECT_EQ(Run("Tirvel"), 0);
  EXPECT_EQ(Row(1), "раз");
  EXPECT_EQ(Row(2), "два");
  EXPECT_THAT(Heard(), ElementsAre(" ДВА  ,"));
}

TEST_F(TirvelTest, UkrainianLettersAreHeardAsThemselves) {
  disk.Write("A.TXT", "Київ Україна Європа ґанок\n");
  Run("Tirvel A.TXT");
  // The small letters are the sounds put in for ї, Є and ґ.
  EXPECT_THAT(Heard(), ElementsAre(" КИйиВ УКРАйиНА еВРОПА гАНОК  ,"));
}

TEST_F(TirvelTest, AZeroByteIsHeardAsABlank) {
  // Six bytes for each word, the zero and the LF make 14; without the length the string would end
  // at the zero.
  disk.Write("A.TXT", std::string("раз\0два\n", 14));
  Run("Tirvel A.TXT");
  EXPECT_THAT(Heard(), ElementsAre(" РАЗ ДВА  ,"));
}

TEST_F(TirvelTest, ALongOutputScrollsToItsEnd) {
  std::string text;
  for (int line = 1; line <= 300; ++line)
    text += std::string(70, '.') + std::to_string(line) + '\n';
  disk.Write("A.TXT", text);
  Run("Tirvel A.TXT");
  // Of the 300 lines the first 276 have scrolled away. The dots of the last line are not heard,
  // only its number.
  EXPECT_EQ(Row(1), std::string(70, '.') + "277");
  EXPECT_THAT(Heard(), ElementsAre(" 300,  ,"));
}

TEST_F(TirvelTest, AnEmptyLastLineIsNotHeard) {
  // An empty file still takes up one row, so the cursor ends in row 2.
  for (const auto& [text, rows] : {std::pair{"", 1}, {"раз\n\n", 2}}) {
    disk.Write("A.TXT", text);
    Run("Tirvel A.TXT");
    EXPECT_THAT(Heard(), ElementsAre("   ,"));
    EXPECT_EQ(View().screen.Cursor().row, rows + 1);
  }
}

TEST_F(TirvelTest, ALongLineIsCutAndWraps) {
  disk.Write("A.TXT", std::string(254, 'a') + "bc");
  EXPECT_EQ(Run("Tirvel A.TXT"), 0);
  // Of 256 characters 255 are kept, which fill three rows of 80 and 15 places of the fourth: the
  // "b" is shown and the "c" is lost.
  EXPECT_EQ(Row(4), std::string(14, 'a') + "b");
  EXPECT_EQ(Row(5), "");
}

TEST_F(TirvelTest, AMissingOrUnreadableFileMeansAWrongCommand) {
  EXPECT_EQ(Run("Tirvel"), 0);
  EXPECT_THAT(Heard(), Says("Неверная команда"));

  disk.Write("C:\\TALK\\LIST", "раз\n");
  disk.FailWhen([](const FileOperation& operation) {
    // Only reading the list fails, so this covers a file that exists but gives no text, unlike the
    // missing one above.
    const bool fails = operation.kind == FileOperation::kRead && operation.path.ends_with("LIST");
    return fails ? base::DosError::kReadFault : base::DosError::kNone;
  });
  EXPECT_EQ(Run("Tirvel"), 0);
  EXPECT_THAT(Heard(), Says("Неверная команда"));
}

}  // namespace
