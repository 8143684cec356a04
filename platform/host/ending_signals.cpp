/*
 * Waits for the ending signals on a thread of its own. sigwait takes them one by one while they
 * stay blocked, so on_signal runs as ordinary code on that thread, outside any signal handler.
 */
#include "platform/host/ending_signals.h"

#include <signal.h>

namespace platform {
namespace {

sigset_t EndingSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int number : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&signals, number);
  return signals;
}

}  // namespace

void BlockEndingSignals() {
  const sigset_t signals = EndingSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

EndingSignalWatch::EndingSignalWatch(std::function<void(int)> on_signal)
    : thread_([on_signal = std::move(on_signal)](std::stop_token stop) {
        const sigset_t signals = EndingSignals();
        for (int number = 0; sigwait(&signals, &number) == 0 && !stop.stop_requested();)
          on_signal(number);
      }) {}

EndingSignalWatch::~EndingSignalWatch() {
  thread_.request_stop();
  // Wakes the thread from sigwait. The stop is requested first, so the loop ends without reporting
  // this SIGHUP, and the jthread can then join.
  pthread_kill(thread_.native_handle(), SIGHUP);
}

}  // namespace platform
