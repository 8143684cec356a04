/*
 * Runs six converter programs on a simulated machine and checks output files, screen, tones and
 * exit codes. The fixture installs them under their command names, and its Convert helper takes a
 * text through one command. Two tests do without the fixture: one calls OutputName directly, the
 * other makes file operations fail and looks at what is left on the disk.
 */
#include "platform/testing/machine_test.h"
#include "platform/testing/ordeals.h"
#include "texttools/abctab/abctab.h"
#include "texttools/joinall/joinall.h"
#include "texttools/joineq/joineq.h"
#include "texttools/pairtab/pairtab.h"
#include "texttools/rewriting/output_name.h"
#include "texttools/striptag/striptag.h"
#include "texttools/swappair/swappair.h"

namespace texttools {
namespace {

using namespace platform::testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ConvertersTest : public MachineTest {
 protected:
  ConvertersTest() {
    Install("PairTab", PairTabMain);
    Install("AbcTab", AbcTabMain);
    Install("StripTag", StripTagMain);
    Install("JoinEq", JoinEqMain);
    Install("SwapPair", SwapPairMain);
    Install("JoinAll", JoinAllMain);
  }

  // For runs that should succeed, since it expects code 0. `output` must be the name that the
  // program itself derives, as it is only read here.
  std::string Convert(std::string_view command, std::string_view input, std::string_view output) {
    disk.Write("A.TXT", input);
    EXPECT_EQ(Run(command), 0);
    return disk.Read(output);
  }
};

// StripTag gets a nested tag that runs over a line end. JoinEq joins "ab=" and "cd" but leaves
// "e=f" alone, as its "=" is not at the end. JoinAll gets 1 + 300 characters and must keep 255 of
// the b's. PairTab makes two pairs of five characters and drops the odd "c".
TEST_F(ConvertersTest, EachReshapesItsInput) {
  const struct {
    std::string command, input, output, text;
  } cases[] = {
      {"StripTag A.TXT", "a<b>c\n\n<p>\nx<y<\nz>>w>\n", "A.HML", "ac\nx\nw>\n"},
      {"JoinEq A.TXT", "ab=\ncd\n\ne=f\ng=\n", "A.XXT", "abcd\n\ne=f\ng"},
      {"SwapPair A.TXT", "1\n2\n3\n", "A.CHL", "2\n1\n"},
      {"SwapPair < A.TXT", "3\n4", ".chl", "4\n3\n"},
      {"JoinAll A.TXT", "a\n\n" + std::string(300, 'b'), "A.XLL", "a" + std::string(255, 'b')},
      {"PairTab A.TXT", "аaбbc\n", "A.MSK", "а)(*)(a)\nб)(*)(b)\n"},
      {"PairTab A.TXT 1", "ab\nxy\nbc\ncd", "A.MSL", "c)(*)(d)\nb)(*)(c)\na)(*)(b)\nx)(*)(y)\n"},
  };
  for (const auto& [command, input, output, text] : cases) {
    EXPECT_EQ(Convert(command, input, output), text) << command;
  }
}

TEST_F(ConvertersTest, PairTabShowsItsProgressAndStopsAt255Pairs) {
  Convert("PairTab A.TXT", "ab\ncdx\n", "A.MSK");
  EXPECT_THAT(ScreenText(), HasSubstr("ab\na\nb\ncdx\nac\nbd"));
  // Three lines of 254 characters, 762 in all, offer more than enough for the 255 table lines
  // expected.
  const std::string line = std::string(254, 'x') + '\n';
  EXPECT_EQ(base::SplitLines(Convert("PairTab A.TXT", line + line + line, "A.MSK")).size(), 255);
}

TEST_F(ConvertersTest, AbcTabPairsLinesWithTheAlphabetInEitherDirection) {
  const auto to_letters = base::SplitLines(Convert("AbcTab A.TXT", "A\na \n", "A.MSK"));
  // An assertion rather than an expectation, because the lines below index into the list. The
  // count is 33 letters in two cases, although the input has only two lines.
  ASSERT_EQ(to_letters.size(), 66);
  EXPECT_EQ(to_letters[1], "a )(*)(а)");
  // Index 12 is Ё, as capital and small letters alternate: six letters from А to Е fill 0 to 11.
  // The input has no line for it, so the left side is empty.
  EXPECT_EQ(to_letters[12], ")(*)(Ё)");
  const auto from_letters = base::SplitLines(Convert("AbcTab A.TXT 1", "A\n", "A.MSL"));
  EXPECT_EQ(from_letters.front(), "А)(*)(A)");
  EXPECT_EQ(from_letters.back(), "я)(*)()");
}

// The first name has a dot only in its directory, the second has them in ".." and twice in the
// file name. README.HML is read after the change to V1.0, so it must lie there beside its input.
TEST_F(ConvertersTest, TheOutputStaysBesideAnInputWhosePathHasDots) {
  disk.Write("V1.0\\README", "a\n");
  disk.Write("a.b.txt", "b\n");
  Run("StripTag V1.0\\README");
  Run("CD V1.0");
  Run("StripTag ..\\a.b.txt");
  EXPECT_EQ(disk.Read("README.HML"), "a\n");
  EXPECT_EQ(disk.Read("\\A.HML"), "b\n");
}

// Each directory is in the other case than its file name would suggest, which shows that only the
// file name decides.
TEST(OutputNameTest, TheExtensionTakesTheCaseOfTheName) {
  EXPECT_EQ(OutputName("post\\MAIL.TXT", ".xxt"), "post\\MAIL.XXT");
  EXPECT_EQ(OutputName("POST\\Mail.txt", ".xxt"), "POST\\Mail.xxt");
}

TEST_F(ConvertersTest, AMissingOrEndangeredInputCreatesNothing) {
  disk.Write("B.XLL", "a\nb\n");
  // Without an argument JoinAll is expected to end with 0, unlike the two failures. B.XLL already
  // has the extension that JoinAll gives its output, so it would overwrite itself.
  const std::pair<const char*, int> kCommands[] = {
      {"JoinAll", 0}, {"JoinAll NONE.TXT", 1}, {"JoinAll B.XLL", 1}};
  for (const auto& [command, code] : kCommands) EXPECT_EQ(Run(command), code) << command;
  EXPECT_EQ(Row(1), "NONE.TXT: файл не найден");
  EXPECT_EQ(Row(2), "B.XLL: результат затёр бы исходный файл");
  EXPECT_THAT(disk.List(), ElementsAre("B.XLL"));
  EXPECT_EQ(disk.Read("B.XLL"), "a\nb\n");
}

TEST_F(ConvertersTest, AFailureRingsTheBellAndEndsWithCodeOne) {
  for (const char* program : {"PairTab", "AbcTab", "StripTag", "JoinEq", "SwapPair", "JoinAll"}) {
    EXPECT_EQ(Run(std::string(program) + " NOFILE.TXT"), 1) << program;
    // Checked inside the loop, so each program has to sound exactly this one tone.
    EXPECT_THAT(Tones(), ElementsAre("880 150")) << program;
  }
}

TEST(ConverterOrdealTest, TheOutputIsWholeOrTheFailureIsPrinted) {
  FailEachFileOperation({
      .prepare =
          [](TestMachine& machine) {
            machine.Install("JoinAll", JoinAllMain);
            machine.Disk().Write("A.TXT", "a\nb\n");
            // An earlier output gives the check something to lose: a failed run must leave "old"
            // rather than an empty or half-written file.
            machine.Disk().Write("A.XLL", "old");
          },
      .act = [](TestMachine& machine) { machine.Run("JoinAll A.TXT"); },
      .check =
          [](TestMachine& machine, const FileFault& fault) {
            // "ab" means that the run finished in spite of the fault. Any other content must be
            // the untouched old file.
            if (machine.Disk().Read("A.XLL") == "ab") return;
            EXPECT_EQ(machine.Disk().Read("A.XLL"), "old");
            // A program that was killed cannot print any more, so the message is demanded only of
            // the other failures.
            EXPECT_TRUE(fault.killed || !machine.Row(1).empty());
          },
  });
}

}  // namespace
}  // namespace texttools
