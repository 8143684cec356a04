#include "platform/host/terminal/raw_terminal.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kTakeOver =
    "\x1B[?1049h"             // the alternate screen
    "\x1B[?7l"                // no wrapping, so that the last cell does not scroll it
    "\x1B[?1003h\x1B[?1006h"  // the mouse, with its moves, in decimal
    "\x1B[>4;2m"              // xterm's modifyOtherKeys
    "\x1B[>1u";               // the kitty keyboard protocol

// In tmux the keypad's Enter is a line feed, which is Ctrl+Enter, unless the keypad is in its
// application mode. Elsewhere that mode does harm: some terminals then send NumLock as F1.
constexpr std::string_view kApplicationKeypad = "\x1B=";

bool InMultiplexer() {
  const char* const type = std::getenv("TERM");
  const std::string_view name = type ? type : "";
  return name.starts_with("tmux") || name.starts_with("screen");
}

// It begins with CAN, which ends a sequence that was only half written. The screen is cleared for
// the terminals that have no alternate one.
constexpr std::string_view kGiveBack =
    "\x18\x1B>\x1B[<u\x1B[>4m\x1B[?1006l\x1B[?1003l\x1B[?7h"
    "\x1B[0m\x1B[H\x1B[2J\x1B[0 q\x1B[?25h\x1B[?1049l";

// SIGHUP, SIGINT and SIGTERM are the host's, and end in the destructor.
constexpr int kFatalSignals[] = {SIGABRT, SIGALRM, SIGBUS,  SIGFPE,  SIGILL,  SIGPIPE, SIGQUIT,
                                 SIGSEGV, SIGSYS,  SIGTRAP, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ};

// A signal handler can be handed nothing, so this much has to be global.
struct {
  termios modes;
  const Wakeup* on_resize;
  struct sigaction actions[NSIG];
} saved;

void Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return;
    if (count > 0) bytes.remove_prefix(count);
  }
}

// Unread input goes too, or the shell would get the last mouse reports.
void GiveBack() {
  Write(kGiveBack);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved.modes);
}

void Release(int signal) { sigaction(signal, &saved.actions[signal], nullptr); }

void OnFatalSignal(int signal) {
  GiveBack();
  Release(signal);
  raise(signal);
}

void OnResize(int) { saved.on_resize->Raise(); }

// A signal that is ignored stays so.
void Catch(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, &saved.actions[signal]);
  if (saved.actions[signal].sa_handler == SIG_IGN) Release(signal);
}

}  // namespace

bool RawTerminal::Available() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

RawTerminal::RawTerminal(const Wakeup& on_resize) {
  tcgetattr(STDIN_FILENO, &saved.modes);
  saved.on_resize = &on_resize;
  Catch(SIGWINCH, OnResize);
  for (const int signal : kFatalSignals) Catch(signal, OnFatalSignal);

  termios raw = saved.modes;
  cfmakeraw(&raw);
  tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);
  Write(kTakeOver);
  if (InMultiplexer()) Write(kApplicationKeypad);
}

RawTerminal::~RawTerminal() {
  GiveBack();
  Release(SIGWINCH);
  for (const int signal : kFatalSignals) Release(signal);
}

TerminalSize RawTerminal::Size() const {
  winsize size{};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
  return size.ws_col > 0 && size.ws_row > 0 ? TerminalSize{size.ws_col, size.ws_row}
                                            : TerminalSize{};
}

}  // namespace platform
