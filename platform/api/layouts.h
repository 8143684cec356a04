// The three keyboard layouts: which code each place of the keyboard gives.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/api/keyboard.h"

namespace platform {

enum class Layout { kEnglish, kRussian, kUkrainian };

// A key of the keyboard by its PC make code. `grey` tells the later keys (the arrow and editing
// blocks, right Ctrl and Alt, keypad Enter and slash) from those whose code they share.
struct KeyPlace {
  std::uint8_t scan = 0;
  bool grey = false;
  bool operator==(const KeyPlace&) const = default;
};

namespace place {
inline constexpr KeyPlace kEsc{0x01}, kBackspace{0x0E}, kTab{0x0F}, kEnter{0x1C}, kSpace{0x39};
inline constexpr KeyPlace kLeftShift{0x2A}, kRightShift{0x36};
inline constexpr KeyPlace kLeftCtrl{0x1D}, kRightCtrl{0x1D, true};
inline constexpr KeyPlace kLeftAlt{0x38}, kRightAlt{0x38, true};
inline constexpr KeyPlace kCapsLock{0x3A}, kNumLock{0x45}, kScrollLock{0x46}, kBreak{0x46, true};
inline constexpr KeyPlace kHome{0x47, true}, kUp{0x48, true}, kPgUp{0x49, true};
inline constexpr KeyPlace kLeft{0x4B, true}, kRight{0x4D, true};
inline constexpr KeyPlace kEnd{0x4F, true}, kDown{0x50, true}, kPgDn{0x51, true};
inline constexpr KeyPlace kIns{0x52, true}, kDel{0x53, true};
inline constexpr KeyPlace kPadStar{0x37}, kPadMinus{0x4A}, kPadPlus{0x4E}, kPadDot{0x53};
inline constexpr KeyPlace kPadSlash{0x35, true}, kPadEnter{0x1C, true};

// 1 to 12.
constexpr KeyPlace Function(int number) {
  return {static_cast<std::uint8_t>(number <= 10 ? 0x3A + number : 0x4C + number)};
}
// 0 to 9.
constexpr KeyPlace PadDigit(int digit) {
  constexpr std::uint8_t kScans[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
  return {kScans[digit]};
}
}  // namespace place

// A key that sets a shift flag while it is down, or toggles one.
struct FlagKey {
  KeyPlace place;
  std::uint8_t bit;
};

inline constexpr FlagKey kModifierKeys[] = {
    {place::kLeftShift, ShiftFlags::kLeftShift}, {place::kRightShift, ShiftFlags::kRightShift},
    {place::kLeftCtrl, ShiftFlags::kCtrl},       {place::kRightCtrl, ShiftFlags::kCtrl},
    {place::kLeftAlt, ShiftFlags::kAlt},         {place::kRightAlt, ShiftFlags::kAlt},
};

// What pressing the key puts into the buffer; nothing for a modifier, a lock, or a combination
// without a code. Alt counts before Ctrl, Ctrl before Shift; both go by place in any layout.
std::optional<KeyPress> TranslateKey(KeyPlace place, ShiftFlags flags, Layout layout);

struct Stroke {
  KeyPlace place;
  bool shifted = false;
};

// How a character is typed on the main block of a layout.
std::optional<Stroke> StrokeOf(char character, Layout layout);

// A character that arrives ready-made, as from a terminal: it has the scan code of its US place,
// or 0, and no flags.
KeyPress TypedCharacter(char character);

}  // namespace platform
