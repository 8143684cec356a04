// Turns SIGHUP, SIGINT and SIGTERM into a call, so that the machine can close in good order.
#pragma once

#include <functional>
#include <thread>

namespace platform {

// To be called before any thread is started, since each inherits it.
void BlockEndingSignals();

class EndingSignalWatch {
 public:
  // Called with each signal's number.
  explicit EndingSignalWatch(std::function<void(int)> on_signal);
  ~EndingSignalWatch();

 private:
  std::jthread thread_;
};

}  // namespace platform
