// The host in real time, on a terminal whose other end the test holds.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "base/text.h"
#include "platform/testing/real_host.h"

namespace platform::testing {
namespace {

constexpr std::string_view kEnterAlternateScreen = "\33[?1049h";
constexpr std::string_view kLeaveAlternateScreen = "\33[?1049l";
constexpr std::string_view kNoSound = "talkdesk: no sound device; nothing will be heard";

class LiveTerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string system_folder = "C=" + host.SystemFolder().string();
    const std::string home = "D=" + host.Home().string();
    Prepare();
    const std::string question = Question();
    id = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(id, 0);
    if (id == 0) {
      setenv("SDL_AUDIODRIVER", "none-such", 1);
      execl(TALKDESK_BIN "/talkdesk", "talkdesk", "--terminal", "--drive", system_folder.c_str(),
            "--drive", home.c_str(), "--cd", "D:\\", "probe", question.c_str(), nullptr);
      _exit(EXIT_FAILURE);
    }
    ASSERT_TRUE(Shows("Продолжить?")) << output;
    ASSERT_FALSE(EchoesKeys());
  }
  void TearDown() override { close(terminal); }
  virtual void Prepare() {}
  virtual std::string Question() const { return "Продолжить?"; }

  // Reads on until the text comes after `after`, or the host has gone.
  bool Shows(std::string_view text, std::string_view after = "") {
    while (!base::Contains(output.substr(std::min(output.find(after), output.size())), text)) {
      char bytes[4096];
      const ssize_t count = read(terminal, bytes, sizeof bytes);
      if (count <= 0) return false;
      output.append(bytes, count);
    }
    return true;
  }
  bool EchoesKeys() const {
    termios modes{};
    return tcgetattr(terminal, &modes) == 0 && (modes.c_lflag & ECHO);
  }
  // As a shell reports it.
  int Status() const {
    int status = 0;
    waitpid(id, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  RealHost host;
  pid_t id = 0;
  int terminal = -1;
  std::string output;
};

TEST_F(LiveTerminalTest, CtrlCIsAKeyAndTheLastScreenStaysBehind) {
  ASSERT_EQ(write(terminal, "\3\r", 2), 2);
  EXPECT_TRUE(Shows(std::string(kLeaveAlternateScreen) + "Продолжить?\r\n"));
  EXPECT_EQ(Status(), 1);
  EXPECT_TRUE(EchoesKeys());
}

TEST_F(LiveTerminalTest, WhyNothingIsHeardStandsOnTheLastRowUntilAKeyAndIsPrintedAtTheEnd) {
  EXPECT_TRUE(output.starts_with(kNoSound)) << output;
  EXPECT_TRUE(Shows(kNoSound, kEnterAlternateScreen)) << output;
  // The program's own last row is seen once a key has been pressed.
  ASSERT_EQ(write(terminal, "?", 1), 1);
  EXPECT_TRUE(Shows("Жду"));
  ASSERT_EQ(write(terminal, "\r", 1), 1);
  EXPECT_TRUE(Shows(kNoSound, kLeaveAlternateScreen)) << output;
  EXPECT_EQ(Status(), 1);
}

TEST_F(LiveTerminalTest, AHangUpLetsTheProgramKeepItsWorkAndIsNoSuccess) {
  close(std::exchange(terminal, -1));
  EXPECT_EQ(Status(), 128 + SIGHUP);
  EXPECT_EQ(host.Read("KEPT.TXT"), "работа");
}

TEST_F(LiveTerminalTest, SoDoesALogOutThatSignalsEveryProcessAtOnce) {
  kill(-id, SIGTERM);
  EXPECT_TRUE(Shows(kLeaveAlternateScreen));
  EXPECT_EQ(Status(), 128 + SIGTERM);
  EXPECT_EQ(host.Read("KEPT.TXT"), "работа");
}

TEST_F(LiveTerminalTest, ASecondHostIsRefusedBeforeItTouchesAnything) {
  host.Write("log", "of the first");
  const HostRun second = host.RunFromShell("talkdesk", {"--transcript", "log"});
  EXPECT_EQ(second.status, 126);  // talkdesk could not start.
  EXPECT_TRUE(base::Contains(second.output, "already running")) << second.output;
  EXPECT_EQ(host.Read("log"), "of the first");
  close(std::exchange(terminal, -1));
  EXPECT_EQ(Status(), 128 + SIGHUP);
}

TEST_F(LiveTerminalTest, AProgramKilledWhileItWaitsIsReportedWithoutAKey) {
  // The screen is drawn when a program waits, so once this shows the program does.
  ASSERT_EQ(write(terminal, "?", 1), 1);
  ASSERT_TRUE(Shows("Жду"));
  for (const auto& thread :
       std::filesystem::directory_iterator("/proc/" + std::to_string(id) + "/task")) {
    std::ifstream children(thread.path() / "children");
    for (pid_t child = 0; children >> child;) kill(child, SIGKILL);
  }
  EXPECT_TRUE(Shows("ошибкой"));
  EXPECT_TRUE(Shows(kLeaveAlternateScreen));
  EXPECT_EQ(Status(), 255);
}

// A question that fills the screen, so that a crash is told on the last row.
class LiveFullTerminalTest : public LiveTerminalTest {
 protected:
  std::string Question() const override {
    std::string question;
    for (int row = 1; row < 25; ++row) question += "Продолжить?" + std::string(69, ' ');
    return question + "Продолжить?";
  }
};

TEST_F(LiveFullTerminalTest, ACrashMessageTakesTheLastRowFromTheNoticeThatNothingIsHeard) {
  ASSERT_TRUE(Shows(kNoSound, kEnterAlternateScreen)) << output;
  for (const auto& thread :
       std::filesystem::directory_iterator("/proc/" + std::to_string(id) + "/task")) {
    std::ifstream children(thread.path() / "children");
    for (pid_t child = 0; children >> child;) kill(child, SIGKILL);
  }
  ASSERT_TRUE(Shows(kLeaveAlternateScreen));
  // Drawn on the last row, where the notice was, before the end.
  const std::size_t told = output.find("Программа Probe завершилась", output.find(kNoSound, 1));
  ASSERT_LT(told, output.rfind(kLeaveAlternateScreen)) << output;
  EXPECT_EQ(output.substr(output.rfind(";1H", told) - 2, 5), "25;1H") << output;
  EXPECT_EQ(Status(), 255);
}

// A shipped file of C: that the user has changed.
class LiveKeptFileTest : public LiveTerminalTest {
 protected:
  void Prepare() override {
    std::filesystem::create_directories(host.SystemFolder() / "TALK");
    std::ofstream(host.SystemFolder() / "TALK/EDITOR.BAT") << "REM mine\r\n";
    // What was put there before, as the record of an older version has it.
    std::ofstream(host.SystemFolder() / "TALK/SHIPPED.LST") << "0000000000000000 TALK/EDITOR.BAT\n";
  }
};

TEST_F(LiveKeptFileTest, AFileKeptAsTheUserChangedItIsShownUntilAKeyAndPrintedAtTheEnd) {
  EXPECT_TRUE(Shows("EDITOR.BAT", kEnterAlternateScreen)) << output;
  ASSERT_EQ(write(terminal, "\r", 1), 1);
  EXPECT_TRUE(Shows("EDITOR.BAT stays as you changed it", kLeaveAlternateScreen)) << output;
  EXPECT_EQ(Status(), 1);
}

// The desk's last words, with the sound going to a file as to a sound card.
TEST(LiveLastWordsTest, TheDeviceHasPlayedAllThatItWasGivenBeforeTheDeskEnds) {
  RealHost host;
  const std::filesystem::path sound = host.Home() / "sound";
  int terminal = -1;
  const pid_t id = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(id, 0);
  if (id == 0) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", sound.c_str(), 1);
    execl(TALKDESK_BIN "/talkdesk", "talkdesk", "--terminal", "--drive",
          ("C=" + host.SystemFolder().string()).c_str(), "--drive",
          ("D=" + host.Home().string()).c_str(), "SAY", "готово", nullptr);
    _exit(EXIT_FAILURE);
  }
  for (char bytes[4096]; read(terminal, bytes, sizeof bytes) > 0;) {
  }
  int status = 0;
  waitpid(id, &status, 0);
  close(terminal);
  EXPECT_EQ(status, 0);

  std::ifstream file(sound, std::ios::binary);
  std::vector<std::int16_t> samples;
  for (std::int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    samples.push_back(sample);
  }
  const auto last = std::ranges::find_if(samples.rbegin(), samples.rend(),
                                         [](std::int16_t sample) { return sample != 0; });
  ASSERT_NE(last, samples.rend()) << "nothing was heard";
  // The word is whole, and the device went on long enough for a sound server to play its end.
  constexpr std::ptrdiff_t kSamplesPerSecond = 22050;
  EXPECT_GT(std::distance(last, samples.rend()), kSamplesPerSecond / 4);
  EXPECT_GE(std::distance(samples.rbegin(), last), kSamplesPerSecond / 20);
}

TEST_F(LiveTerminalTest, AFatalSignalPutsTheTerminalBack) {
  kill(id, SIGUSR1);
  EXPECT_TRUE(Shows(kLeaveAlternateScreen));
  EXPECT_EQ(Status(), 128 + SIGUSR1);
  EXPECT_TRUE(EchoesKeys());
}

}  // namespace
}  // namespace platform::testing
