// The seventeen commands that have a hot key.
#pragma once

#include <array>
#include <string_view>

#include "magnifier/command.h"
#include "magnifier/keys/scan.h"
#include "platform/api/keyboard.h"

namespace magnifier {

struct HotKeyCommand {
  std::string_view word;  // Its name in a keys file.
  Scan default_key;       // With Alt.
  Command command;
};

// Of two commands on one combination the earlier wins.
inline constexpr HotKeyCommand kHotKeyCommands[] = {
    {"ZoomOn", Scan::kIns, Action::kZoomOn},
    {"ZoomOff", Scan::kDel, Action::kZoomOff},
    {"ScrollLeft", Scan::kLeft, {Action::kScroll, Scan::kLeft}},
    {"ScrollRight", Scan::kRight, {Action::kScroll, Scan::kRight}},
    {"ScrollUp", Scan::kUp, {Action::kScroll, Scan::kUp}},
    {"ScrollDown", Scan::kDown, {Action::kScroll, Scan::kDown}},
    {"JumpLeft", Scan::kHome, {Action::kScroll, Scan::kHome}},
    {"JumpRight", Scan::kEnd, {Action::kScroll, Scan::kEnd}},
    {"JumpUp", Scan::kPgUp, {Action::kScroll, Scan::kPgUp}},
    {"JumpDown", Scan::kPgDn, {Action::kScroll, Scan::kPgDn}},
    {"Larger", Scan::kPadPlus, {Action::kStepFactor, 1}},
    {"Smaller", Scan::kPadMinus, {Action::kStepFactor, -1}},
    {"View", Scan::kPadStar, Action::kViewMode},
    {"ScreenReview", Scan::kScrollLock, Action::kScreenReview},
    {"LineReview", Scan::kCapsLock, Action::kLineReview},
    {"Tracking", Scan::kNumLock, Action::kTracking},
    {"Centering", Scan::kPad5, Action::kCentering},
};

struct Combination {
  bool operator==(const Combination&) const = default;

  int modifiers = 0;  // The Shift, Ctrl and Alt bits of platform::ShiftFlags.
  Scan key{};
};

// In the order of kHotKeyCommands.
using HotKeys = std::array<Combination, std::size(kHotKeyCommands)>;

constexpr HotKeys DefaultHotKeys() {
  HotKeys keys;
  for (std::size_t i = 0; i < keys.size(); ++i)
    keys[i] = {platform::ShiftFlags::kAlt, kHotKeyCommands[i].default_key};
  return keys;
}

}  // namespace magnifier
