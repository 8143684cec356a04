// The keyboard. Looking is not waiting: every call but the two waits returns at once.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/api/clock.h"
#include "platform/api/key.h"

namespace platform {

// The modifiers held and the locks that are on, as the bits of the BIOS shift byte.
struct ShiftFlags {
  static constexpr std::uint8_t kRightShift = 0x01;
  static constexpr std::uint8_t kLeftShift = 0x02;
  static constexpr std::uint8_t kCtrl = 0x04;
  static constexpr std::uint8_t kAlt = 0x08;
  static constexpr std::uint8_t kScrollLock = 0x10;
  static constexpr std::uint8_t kNumLock = 0x20;
  static constexpr std::uint8_t kCapsLock = 0x40;

  constexpr bool Shift() const { return bits & (kRightShift | kLeftShift); }
  constexpr bool Ctrl() const { return bits & kCtrl; }
  constexpr bool Alt() const { return bits & kAlt; }
  constexpr bool ScrollLock() const { return bits & kScrollLock; }
  constexpr bool NumLock() const { return bits & kNumLock; }
  constexpr bool CapsLock() const { return bits & kCapsLock; }
  bool operator==(const ShiftFlags&) const = default;

  std::uint8_t bits = 0;
};

// A BIOS enhanced key code, with the flags that it was pressed with. Grey keys have the character
// E0h; Cyrillic characters have the scan code 0, so "р" is never taken for one.
struct KeyPress {
  static constexpr char kGreyMark = 0xE0;

  constexpr Key Meaning() const {
    const bool extended = character == 0 || (character == kGreyMark && scan != 0);
    return extended ? ExtendedKey(scan) : CharacterKey(character);
  }
  bool operator==(const KeyPress&) const = default;

  char character = 0;
  std::uint8_t scan = 0;
  ShiftFlags flags;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;

  // The oldest key of the type-ahead buffer: PeekKey leaves it there, TakeKey takes it out.
  virtual std::optional<KeyPress> PeekKey() const = 0;
  virtual std::optional<KeyPress> TakeKey() = 0;
  // The flags now. For the modifiers of a key use its own flags: they may have been let go since.
  virtual ShiftFlags Flags() const = 0;

  // The one call that every idle loop is built on, and the only place where a script takes a step.
  // It returns true as soon as a key is in the buffer, or a modifier, a lock or the mouse has
  // changed since it last returned; false at the deadline.
  virtual bool WaitForInput(std::optional<Instant> deadline = std::nullopt) = 0;

  bool KeyWaiting() const { return PeekKey().has_value(); }
  void FlushKeys() {
    while (TakeKey()) continue;
  }
  KeyPress WaitForKey() {
    while (!KeyWaiting()) WaitForInput();
    return *TakeKey();
  }
};

}  // namespace platform
