// Hands what is to be shown from the machine's thread to a front end's. Only the latest is kept.
#pragma once

#include <mutex>
#include <optional>
#include <utility>

namespace platform {

template <typename Content>
class Mailbox {
 public:
  // True when the box was empty, so that the front end has to be woken.
  bool Put(Content content) {
    const std::scoped_lock lock(mutex_);
    return !std::exchange(content_, std::move(content)).has_value();
  }

  std::optional<Content> Take() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(content_, std::nullopt);
  }

 private:
  std::mutex mutex_;
  std::optional<Content> content_;
};

}  // namespace platform
