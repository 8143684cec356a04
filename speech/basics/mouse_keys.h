// The mouse as a source of keys: buttons through a table, and motion as arrows, like a trackball.
#pragma once

#include <array>
#include <optional>

#include "platform/api/keyboard.h"
#include "platform/api/mouse.h"

namespace speech {

// Indexed by the sum of the buttons pressed, plus the offset of the first modifier that is active.
using ButtonKeyTable = std::array<platform::Key, 32>;
inline constexpr int kWithShift = 8;
inline constexpr int kWithCtrl = 16;
inline constexpr int kWithAlt = 24;

// The table that the programs start from.
inline constexpr ButtonKeyTable kStandardButtons = [] {
  using platform::Key, platform::kLeftButton, platform::kRightButton;
  ButtonKeyTable table{};
  table[kLeftButton] = Key::kEnter;
  table[kRightButton] = Key::kEsc;
  table[kWithShift + kLeftButton] = Key::kF4;
  table[kWithShift + kRightButton] = Shift(Key::kF5);
  table[kWithCtrl + kLeftButton] = Key::kHome;
  table[kWithCtrl + kRightButton] = Key::kEnd;
  table[kWithAlt + kLeftButton] = Key::kF5;
  table[kWithAlt + kRightButton] = Alt(Key::kF5);
  return table;
}();

struct Arrows {
  platform::Key left, right, up, down;
};

// The keys that motion gives.
struct MotionKeys {
  Arrows plain;
  Arrows with_ctrl;
};

// The keyboard's own arrows and Ctrl-arrows.
inline constexpr MotionKeys kArrowMotion = [] {
  using enum platform::Key;
  return MotionKeys{{kLeft, kRight, kUp, kDown},
                    {Ctrl(kLeft), Ctrl(kRight), Ctrl(kUp), Ctrl(kDown)}};
}();

class MouseKeys {
 public:
  // Resets the mouse.
  MouseKeys(platform::Mouse& mouse, const MotionKeys& motion);

  // What the mouse has done since the last call; `modifiers` are those active, held or latched.
  // Motion counts once it has added up to more than one cell, and wins over a button. A button
  // that has no key in the table is still an event: it gives Key::kNone.
  std::optional<platform::Key> Poll(const ButtonKeyTable& buttons, platform::ShiftFlags modifiers);

  // While they are off, motion gives no keys and is forgotten. They are on at first.
  void SetMotionKeys(bool on) { motion_on_ = on; }

  // Puts the mouse on a cell, from which its motion is then measured.
  void MoveTo(platform::Position cell);

 private:
  std::optional<platform::Key> TakeMotion(const Arrows& arrows);

  platform::Mouse& mouse_;
  MotionKeys motion_;
  bool motion_on_ = true;
  platform::Position reference_;
};

}  // namespace speech
