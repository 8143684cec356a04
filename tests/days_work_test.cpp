// The whole system with real processes, as a user meets it.
#include <filesystem>
#include <fstream>

#include "platform/machine/drives/system_folder.h"
#include "platform/testing/key_steps.h"
#include "platform/testing/machine_test.h"
#include "platform/testing/real_host.h"

namespace platform::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;

// One session covers the whole day, and each group of keys starts from the screen that the group
// before it left. A step added or removed early on therefore affects all that follow.
TEST(DaysWork, ALetterIsWrittenCopiedArchivedUnpackedAndHeardUnderTheMagnifier) {
  RealHost host;
  const fs::path letters = "Мои документы/Письма родным";
  const fs::path copies = "Мои документы/Черновики и копии";
  const std::string letter = "Письмо маме к празднику.txt";
  host.Write(letters / letter, "\n");
  fs::create_directories(host.Home() / copies);

  std::vector<std::string> day;
  // Gathers the steps into one flat script, because the host takes all the keys in a single call.
  const auto then = [&](const std::vector<std::string>& items) {
    for (const std::string& step : KeySteps(items)) day.push_back(step);
  };
  then({"Enter Enter Tab F4", "type Здравствуй, дорогая мама", "wait 60", "picture writing.ppm"});
  // The pictures are taken on either side of Alt+Del and must differ in the last check.
  then({"Alt+Del", "wait 60", "picture plain.ppm", "Alt+Ins", "wait 60"});
  then({"F9 F9 Alt+X"});                                             // Save.
  then({"Ins Esc Down Enter F6 Enter"});                             // Copy.
  then({"Ctrl+PgDn Ins Shift+F9", "type post.zip", "Enter Enter"});  // Move into an archive.
  then({"Ctrl+PgDn Ins Ctrl+F9 Enter Esc Enter"});                   // Unpack.
  then({"Ctrl+PgDn Enter F5 Esc Enter"});                            // Hear.
  then({"F3", "type echo почта готова", "Enter Alt+X"});
  const HostRun run = host.Run({"-c", "KALMIREN /M:3", "-c", "START"}, day);

  EXPECT_EQ(run.status, 0) << run.output;
  // A superset, because other programs may end during the session too.
  EXPECT_THAT(run.Exits(),
              IsSupersetOf({"KALMIREN 0", "tarlem 0", "JX 0", "MURAVEL 0", "Tirvel 0"}));
  EXPECT_THAT(run.Heard(),
              SaysInOrder({"файл сохранен", "готово", "разархивировать", "готово", "здравствуй",
                           "дорогая мама", "почта готова", "досвидания"}));
  EXPECT_THAT(host.Read(letters / letter), StartsWith("Здравствуй, дорогая мама"));
  // Read gives "<missing>" for an absent file, so two absent files would also be equal. The check
  // above rules that out.
  EXPECT_EQ(host.Read(copies / letter), host.Read(letters / letter));
  EXPECT_TRUE(fs::exists(host.Home() / copies / "post.zip"));
  // Written with != inside EXPECT_TRUE so that a failure does not print two binary pictures, as
  // EXPECT_NE would.
  EXPECT_TRUE(host.Read("writing.ppm") != host.Read("plain.ppm"));
}

// The exit codes carry the answers along. ERRORLEVEL 1 holds for 1 and above, so the 1 from Dulmar
// lets Dulmar0 run, and the 0 from Dulmar0 then lets Tirvel run.
TEST(DaysWork, TheBatchToolsSteerABatchFile) {
  RealHost host;
  host.Write("A.TXT", "раз\nпоследняя строка\n");
  const HostRun run =
      host.Run({"-c", "DiskFit A.TXT D:\\B.TXT", "-c", "Dulmar Продолжить?", "-c",
                "IF ERRORLEVEL 1 Dulmar0 Показать?", "-c", "IF NOT ERRORLEVEL 1 Tirvel A.TXT"},
               KeySteps({"Enter Enter"}));
  EXPECT_THAT(run.Exits(), ElementsAre("DiskFit 0", "Dulmar 1", "Dulmar0 0", "Tirvel 0"));
  EXPECT_THAT(run.Heard(), SaysInOrder({"продолжить", "показать", "последняя строка"}));
}

TEST(DaysWork, TheTextToolsAreAlsoPlainLinuxCommands) {
  RealHost host;
  host.Write("MAIL.TXT", "<b>ма=\nма</b>\nрама\n");
  host.Write("PAIRS.TXT", "мп\n");
  // The order matters: apart from the two files written above, the inputs are outputs of earlier
  // commands. QVR, for one, needs both MAIL.HML and PAIRS.MSK.
  const std::vector<std::string> commands[] = {
      {"JoinEq", "./MAIL.TXT"}, {"StripTag", "MAIL.XXT"},
      {"PairTab", "PAIRS.TXT"}, {"QVR", "MAIL.HML", "PAIRS.MSK"},
      {"SwapPair", "MAIL.QVR"}, {"JoinAll", "MAIL.CHL"},
      {"AbcTab", "MAIL.HML"}};
  for (const auto& words : commands) {
    const HostRun run = host.RunFromShell(words.front(), {words.begin() + 1, words.end()});
    EXPECT_EQ(run.status, 0) << words.front() << ": " << run.output;
  }
  // The text went through the whole chain: "ма=" and "ма" were joined to "мама", the tags dropped,
  // "м" replaced by "п", and the two lines swapped and joined.
  EXPECT_THAT(host.Read("MAIL.XLL"), ::testing::MatchesRegex("рапа ?папа\\s*"));
  EXPECT_THAT(host.Read("MAIL.MSK"), ::testing::HasSubstr("мама"));
  // Uses the PAIRS.MSK that the loop above has made.
  EXPECT_THAT(host.Run({"QVRTALK", "MAIL.TXT", "PAIRS.MSK"}).Heard(), Says("замена выполнена"));
}

// The build's shipped files, each of them changed, as the next version might ship them.
fs::path NextVersionOfTheShippedFiles(const fs::path& folder) {
  fs::copy(fs::path(TALKDESK_BIN).parent_path() / "share", folder, fs::copy_options::recursive);
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
    // The temporary stream closes at the end of the statement, so the added word is on disk before
    // the next file is taken.
    if (file.is_regular_file()) std::ofstream(file.path(), std::ios::app) << "next";
  }
  return folder;
}

TEST(DaysWork, TheNextVersionTakesNothingThatTheProgramsWroteForTheUsersEdit) {
  RealHost host;
  host.Write("A.TXT", "Письмо.\n");
  // Lets the programs write their own files into the system folder before the update arrives.
  const HostRun run = host.Run({"-c", "MURAVEL A.TXT", "-c", "tarlem A.TXT", "-c", "START"},
                               KeySteps({"Esc Enter", "Alt+X", "Alt+X"}));
  EXPECT_THAT(run.Exits(), ElementsAre("MURAVEL 0", "tarlem 0", "ZL_VANT 33"));
  const fs::path talk = host.SystemFolder() / "TALK";
  // Read before the folder is filled, to have the user's state for comparison.
  const std::string settings = host.Read(talk / "RQ.INI");

  const fs::path next = NextVersionOfTheShippedFiles(host.Home() / "next");
  const FillReport filled = FillSystemFolder(next, host.SystemFolder());
  EXPECT_TRUE(filled.complete);
  // A file listed here would have been mistaken for one that the user had edited.
  EXPECT_THAT(filled.kept, IsEmpty());
  EXPECT_EQ(host.Read(talk / "RQ.INI"), settings);
  // Shows that the update really replaced a shipped file. Without this, a fill that copied nothing
  // could pass the checks above.
  EXPECT_EQ(host.Read(talk / "START.BAT"), host.Read(next / "TALK/START.BAT"));
}

}  // namespace
}  // namespace platform::testing
