// The type-ahead buffer. The host puts keys in and the program in front takes them out, each in
// its own process and without a lock.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include "platform/api/keyboard.h"

namespace platform {

class KeyBuffer {
 public:
  // Room for a pasted page or two, let alone typing.
  static constexpr std::uint32_t kCapacity = 16384;

  void Put(const KeyPress& press) {
    if (entered_ - taken_ >= kCapacity) return;
    keys_[entered_ % kCapacity] = press;
    ++entered_;
  }

  std::optional<KeyPress> Peek(std::uint32_t index = 0) const {
    const std::uint32_t taken = taken_;
    if (index >= entered_ - taken || index >= kCapacity) return std::nullopt;
    return keys_[(taken + index) % kCapacity];
  }

  // The key that entered last, if it is still waiting. For the side that puts keys in.
  std::optional<KeyPress> Newest() const {
    const std::uint32_t entered = entered_;
    if (entered == taken_) return std::nullopt;
    return keys_[(entered - 1) % kCapacity];
  }

  std::optional<KeyPress> Take() {
    const std::optional<KeyPress> press = Peek();
    if (press) ++taken_;
    return press;
  }

  // How many keys have ever entered.
  std::uint32_t Entered() const { return entered_; }

 private:
  std::array<KeyPress, kCapacity> keys_;
  std::atomic<std::uint32_t> entered_ = 0;
  std::atomic<std::uint32_t> taken_ = 0;
};

}  // namespace platform
