// The host in real time, on a terminal whose other end the test holds.
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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
    id = forkpty(&terminal, nullptr, nullptr, nullptr);
    ASSERT_GE(id, 0);
    if (id == 0) {
      setenv("SDL_AUDIODRIVER", "none-such", 1);
      execl(TALKDESK_BIN "/talkdesk", "talkdesk", "--terminal", "--drive", system_folder.c_str(),
            "--drive", home.c_str(), "--cd", "D:\\", "probe", "Продолжить?", nullptr);
      _exit(EXIT_FAILURE);
    }
    ASSERT_TRUE(Shows("Продолжить?")) << output;
    ASSERT_FALSE(EchoesKeys());
  }
  void TearDown() override { close(terminal); }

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

TEST_F(LiveTerminalTest, AHangUpLetsTheProgramKeepItsWork) {
  close(std::exchange(terminal, -1));
  EXPECT_EQ(Status(), 3);
  EXPECT_EQ(host.Read("KEPT.TXT"), "работа");
}

TEST_F(LiveTerminalTest, SoDoesALogOutThatSignalsEveryProcessAtOnce) {
  kill(-id, SIGTERM);
  EXPECT_TRUE(Shows(kLeaveAlternateScreen));
  EXPECT_EQ(Status(), 3);
  EXPECT_EQ(host.Read("KEPT.TXT"), "работа");
}

TEST_F(LiveTerminalTest, ASecondHostIsRefusedBeforeItTouchesAnything) {
  host.Write("log", "of the first");
  const HostRun second = host.RunFromShell("talkdesk", {"--transcript", "log"});
  EXPECT_EQ(second.status, 126);  // talkdesk could not start.
  EXPECT_TRUE(base::Contains(second.output, "already running")) << second.output;
  EXPECT_EQ(host.Read("log"), "of the first");
  close(std::exchange(terminal, -1));
  EXPECT_EQ(Status(), 3);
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

TEST_F(LiveTerminalTest, AFatalSignalPutsTheTerminalBack) {
  kill(id, SIGUSR1);
  EXPECT_TRUE(Shows(kLeaveAlternateScreen));
  EXPECT_EQ(Status(), 128 + SIGUSR1);
  EXPECT_TRUE(EchoesKeys());
}

}  // namespace
}  // namespace platform::testing
