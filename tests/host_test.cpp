// The host with real processes.
#include <fstream>

#include "base/letters.h"
#include "platform/testing/machine_test.h"
#include "platform/testing/real_host.h"

namespace platform::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// talkdesk's own, which no program of the desk ends with.
constexpr int kCannotStart = 126;

// Each test gets a new host, but the runs within one test share it: files that one run leaves
// behind are there for the next.
class HostTest : public ::testing::Test {
 protected:
  RealHost host;
};

// Shows how Probe answers keys, which many tests below rely on: Enter ends it with 1, Esc with 0,
// and another key such as X only sounds the tone "700 100". Here the 1 sends the batch back to its
// label and the 0 lets it reach ECHO.
TEST_F(HostTest, AProgramShowsSpeaksReadsKeysAndSteersItsBatch) {
  host.Write("ask.bat",
             "@ECHO OFF\n:again\nprobe Ещё раз?\nIF ERRORLEVEL 1 GOTO again\nECHO Конец\n");
  const HostRun run = host.Run({"ASK"}, {"key X", "key Enter", "key Esc", "key A", "screen"});
  EXPECT_EQ(run.status, 0) << run.output;
  // Five events come before the rows of the screen: two spoken lines, one tone and two exits. This
  // must hold before the first eight items are taken below.
  ASSERT_EQ(run.transcript.size(), 5 + kScreenRows);
  EXPECT_THAT(std::span(run.transcript).first(8),
              ElementsAre("say Ещё раз?,", "tone 700 100", "exit Probe 1", "say Ещё раз?,",
                          "exit Probe 0", StartsWith("row Ещё раз? "), StartsWith("row Ещё раз? "),
                          "row Конец" + std::string(75, ' ')));
}

// A crash counts as exit code 255, so the batch condition can catch it and start the second
// program. That one still reads its key and ends with 1, which shows that the machine survived.
TEST_F(HostTest, ACrashIsShownAndSaidAndTheMachineGoesOn) {
  const HostRun run = host.Run({"-c", "probe a", "-c", "IF ERRORLEVEL 255 probe b"},
                               {"type ?", "type !", "screen", "key Enter"});
  EXPECT_THAT(run.Exits(), ElementsAre("Probe 255", "Probe 1"));
  EXPECT_THAT(run.Heard(), Says("Программа Probe завершилась с ошибкой"));
  // The message took the last row, where "Жду" was, and the next program's line follows it.
  const auto rows = ItemsIn(run.transcript, "row");
  ASSERT_EQ(rows.size(), kScreenRows);
  EXPECT_THAT(rows.at(kScreenRows - 3), StartsWith("Программа Probe завершилась с ошибкой. "));
  EXPECT_THAT(rows.at(kScreenRows - 2), StartsWith("b "));
}

// A script that runs out gives 125 and leaves no KEPT.TXT, while "close" lets the program write it
// on its way out. The first run has to come first, since the second leaves the file behind.
TEST_F(HostTest, ClosingUnwindsTheProgramButTheEndOfTheScriptDoesNot) {
  EXPECT_EQ(host.Run({"probe"}).status, 125);
  EXPECT_EQ(host.Read("KEPT.TXT"), "<missing>");
  // A closed window is a hangup, whatever the program did with it.
  EXPECT_EQ(host.Run({"-c", "probe", "-c", "DEL KEPT.TXT"}, {"close"}).status, 128 + 1);
  // The file also shows that the commands after a close are not run, since DEL would have removed
  // it.
  EXPECT_EQ(host.Read("KEPT.TXT"), "работа");
}

TEST_F(HostTest, ACommandThatIsNotThereEndsWith127AndOneThatCannotRunWith126) {
  host.Write("not_ours.exe", "MZ");
  host.Write("last.bat", "probe\nNOSUCHPROGRAM\n");
  // The status is that of the last command: a missing program followed by Probe gives Probe's 1,
  // and the reverse order gives 127. The Enter sent to each case matters only where Probe runs.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"NOSUCHPROGRAM"}, 127},
      {{"-c", "NOSUCHPROGRAM"}, 127},
      {{"-c", "NOSUCHPROGRAM", "-c", "probe"}, 1},
      {{"-c", "probe", "-c", "NOSUCHPROGRAM > out.txt"}, 127},
      {{"NOT_OURS"}, 126},
      // Inside a batch file ERRORLEVEL stays, as the last program left it.
      {{"LAST"}, 1},
  };
  for (const auto& [arguments, status] : cases) {
    const HostRun run = host.Run(arguments, {"key Enter"});
    EXPECT_EQ(run.status, status) << arguments.back();
  }
  EXPECT_THAT(host.Run({"NOSUCHPROGRAM"}).Heard(),
              ElementsAre("Неве+рная кома+нда и+ли и+мя фа+йла - NOSUCHPROGRAM"));
}

// The text arrives in two ways, as a command line after -c and as separate arguments that are
// joined with blanks. The dash and the quotes get plain forms, the ellipsis becomes three points,
// the combining accent disappears, and a sign with no near form becomes "?".
TEST_F(HostTest, TextFromLinuxTakesTheNearFormsOfWhatOurCodePageLacks) {
  const HostRun run =
      host.Run({"-c", "probe пʼять за́мок -12…-17", "probe", "1941—1945", "«-5»", "x☺"},
               {"key Esc", "key Esc"});
  EXPECT_THAT(run.Heard(), ElementsAre("п'ять замок -12...-17,", "1941-1945 \"-5\" x?,"));
}

// The sign is read like "+-". The doubled blanks come from " Плюс ", " Ми+нус " and " Ноль "
// standing side by side. Of the two commas, the first closes the number 0 and the second is the
// written one, whose pause adds the blank before 5.
TEST_F(HostTest, ATolerancesSignIsHeardAsAPlusAndAMinus) {
  EXPECT_THAT(host.Run({"Dulmar", "Точность ±0,5 мм"}, {"key Esc"}).Heard(),
              Contains(HasSubstr("Плюс  Ми+нус  Ноль ,, 5")));
}

TEST_F(HostTest, TheScriptAndTheTranscriptMayBeTheStandardStreams) {
  const HostRun run = host.RunFromShell(
      "talkdesk",
      {"--script", "/dev/stdin", "--transcript", "/dev/stdout", "-c", "probe 1", "probe", "2"},
      "key Esc\nkey Enter");
  // An exact comparison, so nothing but the transcript may reach the output.
  EXPECT_EQ(run.output, "say 1,\nexit Probe 0\nsay 2,\nexit Probe 1\n");
}

TEST_F(HostTest, ArgumentsAreNotInterpretedButLinuxPathsBecomeDosPaths) {
  host.Write("doc/a.txt", "");
  // Only the first argument names a file. The others would mean something to a shell or a batch
  // file, yet must reach the program as typed.
  const HostRun run = host.Run({"probe", "./doc/a.txt", "/M1", ">x", "%PATH%"}, {"key Esc"});
  EXPECT_THAT(run.Heard(), ElementsAre("D:\\DOC\\A.TXT /M1 >x %PATH%,"));
  // So do the values of switches, and a new file in a folder that is there.
  const HostRun switches = host.Run({"probe", "/F1=./doc/a.txt", "/D:./doc", "/F2=doc/letter.txt",
                                     "/t=3", "/K" + (host.Home() / "doc/a.txt").string()},
                                    {"key Esc"});
  // The path is found after "=", after ":" and directly after the switch letter, while "/t=3"
  // stays as it is.
  EXPECT_THAT(switches.Heard(), ElementsAre("/F1=D:\\DOC\\A.TXT /D:D:\\DOC "
                                            "/F2=D:\\DOC\\LETTER.TXT /t=3 /KD:\\DOC\\A.TXT,"));
  // A whole word names a new file as a value does, and text with a "/" in it stays text.
  const HostRun words =
      host.Run({"probe", (host.Home() / "doc/typo.txt").string(), "doc/new.txt", "да/нет", "/M1"},
               {"key Esc"});
  EXPECT_THAT(words.Heard(), ElementsAre("D:\\DOC\\TYPO.TXT D:\\DOC\\NEW.TXT да/нет /M1,"));
  // A name without a folder that DOS would not take is the file's DOS path, as ./NAME would be.
  host.Write("my page.html", "");
  const HostRun names =
      host.Run({"probe", "my page.html", "/F1=my page.html", "./my page.html", "doc"}, {"key Esc"});
  // All three spellings give the same short name. The folder "doc" stays as typed because DOS
  // takes that name already.
  EXPECT_THAT(names.Heard(),
              ElementsAre("D:\\MYPA~GD6.HTM /F1=D:\\MYPA~GD6.HTM D:\\MYPA~GD6.HTM doc,"));
}

// Were the spellings turned into different DOS names, the runs would leave several outputs instead
// of writing the same one again.
TEST_F(HostTest, TheTextToolsFindOneFileAndNameOneOutputHoweverTheInputIsTyped) {
  host.Write("page.html", "<b>a</b>b\n");
  host.Write("verylongname.txt", "abc\n");
  host.Write("t.msk", "a)(*)(b)\n");
  const std::string whole = (host.Home() / "page.html").string();
  for (const std::string& page : {std::string("page.html"), std::string("./page.html"), whole}) {
    EXPECT_EQ(host.RunFromShell("StripTag", {page}).status, 0) << page;
  }
  int outputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(host.Home())) {
    // Adds one for each match. Case is ignored because the check does not depend on how the tool
    // spells its extension.
    outputs += base::EqualIgnoringCase(entry.path().extension().string(), ".hml");
  }
  EXPECT_EQ(outputs, 1);
  for (const char* text : {"verylongname.txt", "./verylongname.txt"}) {
    EXPECT_THAT(host.RunFromShell("QVR", {text, "t.msk"}).output, HasSubstr("Successfully changed"))
        << text;
  }
}

TEST_F(HostTest, TheViewerIsHandedANewFileByItsDosPathAndSaysThatItIsNotThere) {
  // Written only so that the folder exists; the file asked for is a different one.
  host.Write("Книги/a.txt", "");
  const HostRun run = host.Run({"MURAVEL", (host.Home() / "Книги/typo.txt").string()},
                               {"key Esc", "key Enter", "key Esc", "key Enter"});
  EXPECT_THAT(run.Heard(), Says("не найден загружаемый файл"));
}

// The part where the user leaves must come first, because the read-only batch made later stays in
// the system folder and stops every run after it.
TEST_F(HostTest, EachWayInExits0WhenTheUserLeavesAndFailsWhenItStops) {
  const std::vector<std::string> ways_in[] = {
      {}, {"START"}, {"-c", "START"}, {"-c", "KALMIREN /M:4", "-c", "START"}};
  for (const std::vector<std::string>& way_in : ways_in) {
    EXPECT_EQ(host.Run(way_in, {"key Alt+X", "key Enter"}).status, 0) << way_in.size();
  }
  EXPECT_EQ(host.Run({"TUTOR"}, {"key Esc", "key Enter"}).status, 0);
  // What makes the loop stop at once: the manager's old batch cannot be deleted.
  const std::filesystem::path batch = host.SystemFolder() / "TALK/ZL_VANT.BAT";
  std::ofstream(batch) << "ECHO stale\r\n";
  // Replaces all permissions, leaving no right to write. Linux itself decides about deleting by
  // the folder's permissions, so it is the machine that has to refuse here, as DOS does for a
  // read-only file.
  std::filesystem::permissions(batch, std::filesystem::perms::owner_read);
  for (const std::vector<std::string>& way_in : ways_in) {
    const HostRun stopped = host.Run(way_in);
    EXPECT_THAT(stopped.Heard(), Says("работа остановлена"));
    // No keys are sent, and a script that merely ran out would give 125. The 255 therefore shows
    // that the loop stopped by itself.
    EXPECT_EQ(stopped.status, 255) << way_in.size();
  }
}

TEST_F(HostTest, APlainCommandHasNoPictureForTheMagnifier) {
  const HostRun run =
      host.RunFromShell("talkdesk", {"--plain", "-c", "KALMIREN", "-c", "KALMIREN"});
  EXPECT_EQ(run.status, 1);
  // The message appears twice because a failed command does not keep the next one from running.
  // The status 1 is that of the second.
  EXPECT_EQ(run.output,
            "Требуется видеоадаптер EGA или VGA.\nТребуется видеоадаптер EGA или VGA.\n");
}

TEST_F(HostTest, APictureIsA640By350Ppm) {
  host.Run({"probe"}, {"picture shot.ppm"});
  std::string kind;
  int width = 0;
  int height = 0;
  // Reads just the text header that opens a binary PPM: its kind, width and height. If the picture
  // is missing, the values stay empty and zero and the comparison fails.
  std::ifstream(host.Home() / "shot.ppm") >> kind >> width >> height;
  EXPECT_EQ(std::tie(kind, width, height), std::tuple("P6", 640, 350));
}

// Three KALMIREN exits are expected: 0 from the one that stays resident, 1 from the one that
// cannot read its key file, and 255 when the resident dies. Esc is pressed while the resident
// holds the keys, for Probe would otherwise have ended with 0 and not with the 1 that the final
// Enter gives.
TEST_F(HostTest, AResidentHoldsTheProgramAndWhenItDiesTheTextAndTheKeysAreBack) {
  const HostRun run = host.Run({"-c", "KALMIREN /M:4", "-c", "KALMIREN /KNONE", "-c", "probe"},
                               {"picture large", "key Alt+Ins", "wait 60", "key X", "key Esc",
                                "screen", "type #", "picture plain", "key Alt+Ins", "key Enter"});
  EXPECT_THAT(run.Exits(), ElementsAre("KALMIREN 0", "KALMIREN 1", "KALMIREN 255", "Probe 1"));
  EXPECT_THAT(run.Heard(), Says("Программа KALMIREN завершилась с ошибкой"));
  EXPECT_THAT(ItemsIn(run.transcript, "tone"), ElementsAre("1000 16", "700 100", "700 100"));
  EXPECT_THAT(run.transcript, Contains(HasSubstr("row нельзя прочитать файл клавиш")));
  EXPECT_TRUE(host.Read("large") != host.Read("plain"));
}

// How long the samples of a sound file are not near silence.
std::chrono::milliseconds SoundIn(const std::filesystem::path& file) {
  constexpr int kSamplesPerSecond = 22050;
  constexpr std::int16_t kQuiet = 300;
  std::ifstream samples(file, std::ios::binary);
  int loud = 0;
  for (std::int16_t sample = 0; samples.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    loud += std::abs(sample) > kQuiet;
  }
  // The long long factor keeps the product from overflowing an int, which would happen after about
  // 97 seconds of loud sound.
  return std::chrono::milliseconds(loud * 1000LL / kSamplesPerSecond);
}

TEST_F(HostTest, WhyItCannotStartIsAlsoSaidWhereAVoiceIsWanted) {
  using namespace std::chrono_literals;
  const std::filesystem::path sound = host.Home() / "sound";
  host.SendSoundTo(sound);
  const HostRun run = host.RunFromShell("talkdesk", {"--window"});
  EXPECT_EQ(run.status, kCannotStart);
  EXPECT_THAT(run.output, HasSubstr("no display"));
  EXPECT_GT(SoundIn(sound), 1s);

  // Without this the samples of the first run could still be there and be counted for the silent
  // one.
  std::filesystem::remove(sound);
  EXPECT_EQ(host.RunFromShell("talkdesk", {"--no-speech", "--window"}).status, kCannotStart);
  EXPECT_EQ(SoundIn(sound), 0ms);
}

TEST_F(HostTest, WhatCannotStartGetsAClearErrorAndAStatusOfItsOwn) {
  const std::pair<HostRun, const char*> cases[] = {
      {host.Run({"--loud"}), "--loud"},
      {host.Run({"--cd"}), "needs a value"},
      {host.Run({"--cd", "D:\\NOWHERE"}), "NOWHERE"},
      {host.Run({"--drive", "F=/no/such/folder"}), "/no/such/folder"},
      {host.Run({"--clock", "2001-02-30 10:00:00"}), "--clock"},
      {host.Run({"probe"}, {"key Esc", "key Hyper+X"}), "line 2"},
      {host.Run({"--transcript", "/dev/full", "probe"}), "cannot write"},
      {host.RunFromShell("Probe", {}), "neither a display nor a terminal"},
      {host.Run({"probe", "/F1=/tmp"}), "/tmp has no DOS path"},
      {host.Run({"probe", "/F1=/tmp/letter.txt"}), "/tmp has no DOS path"},
      {host.Run({"probe", "/F1=./Новое письмо.txt"}), "there is no file ./Новое письмо.txt"},
      {host.Run({"StripTag", (host.Home() / "verylongnam.txt").string()}), "there is no file"},
      {host.Run({"tarlem", "/F1=nosuch/X.TXT"}), "no folder nosuch"},
      {host.Run({"tarlem", "/F1=/no/such/folder/X.TXT"}), "no folder /no/such/folder"},
      {host.Run({"MURAVEL", "./no/such.txt"}), "no folder ./no"},
      {host.Run({"DiskFit", "A.TXT", "/no/such/dir/NEW.TXT"}), "no folder /no/such/dir"},
      {host.Run({"KALMIREN", "/K/no/such/keys.txt"}), "no folder /no/such for"},
      {host.Run({"--drive", "C=" + (host.Home() / "typo").string()}), "drive C: there is no"},
  };
  for (const auto& [run, reason] : cases) {
    EXPECT_EQ(run.status, kCannotStart) << reason;
    // The output must name the culprit or the cause, so that the user can tell what to change.
    EXPECT_THAT(run.output, HasSubstr(reason));
  }
  // A system folder of one's own choosing is not made; only the default one is.
  EXPECT_FALSE(std::filesystem::exists(host.Home() / "typo"));
}

// The reasons are checked here as the voice gets them, with "+" after stressed vowels, whereas the
// test above reads the printed output.
TEST_F(HostTest, TheTranscriptHoldsWhyTheDeskCouldNotStart) {
  const std::pair<HostRun, const char*> cases[] = {
      {host.Run({"tarlem", "/F1=/no/such/folder/X.TXT"}), "Нет тако+й па+пки /no/such/folder."},
      {host.Run({"KALMIREN", "/K/no/such/keys.txt"}), "Нет тако+й па+пки /no/such."},
      {host.Run({"--cd", "D:\\NOWHERE"}), "Нет тако+го катало+га D:\\NOWHERE."},
      {host.Run({"--drive", "F=/no/such/folder"}), "Нет па+пки /no/such/folder для ди+ска F."},
      {host.Run({"probe"}, {"key Hyper+X"}), "Оши+бка в сцена+рии."},
  };
  for (const auto& [run, reason] : cases) {
    EXPECT_EQ(run.status, kCannotStart) << reason;
    // The opening sentence and the reason form one spoken item, and nothing else may be said.
    EXPECT_THAT(run.Heard(),
                ElementsAre(std::string("Ток деск не мо+жет нача+ть рабо+ту. ") + reason + ","));
  }
}

}  // namespace
}  // namespace platform::testing
