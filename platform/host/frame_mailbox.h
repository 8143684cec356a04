// Hands frames from the machine's thread to a front end's. Only the latest one is kept.
#pragma once

#include <mutex>
#include <optional>
#include <utility>

#include "platform/machine/frame.h"

namespace platform {

class FrameMailbox {
 public:
  // True when the box was empty, so that the front end has to be woken.
  bool Put(const Frame& frame) {
    const std::scoped_lock lock(mutex_);
    return !std::exchange(frame_, frame).has_value();
  }

  std::optional<Frame> Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(frame_, std::nullopt);
  }

 private:
  std::mutex mutex_;
  std::optional<Frame> frame_;
};

}  // namespace platform
