// The keys as the magnifier meets them: by their make codes, grey and keypad keys alike.
#pragma once

#include <cstdint>
#include <optional>

#include "magnifier/geometry/rect.h"

namespace magnifier {

enum class Scan : std::uint8_t {
  kEsc = 0x01,
  kEnter = 0x1C,
  kPadStar = 0x37,
  kSpace = 0x39,
  kCapsLock = 0x3A,
  kNumLock = 0x45,
  kScrollLock = 0x46,
  kHome = 0x47,
  kUp = 0x48,
  kPgUp = 0x49,
  kPadMinus = 0x4A,
  kLeft = 0x4B,
  kPad5 = 0x4C,
  kRight = 0x4D,
  kPadPlus = 0x4E,
  kEnd = 0x4F,
  kDown = 0x50,
  kPgDn = 0x51,
  kIns = 0x52,
  kDel = 0x53,
};

constexpr bool EndsMode(Scan key) { return key == Scan::kEsc || key == Scan::kEnter; }

// An arrow moves by one cell; the key beside it jumps by a window.
struct Motion {
  Axis axis;
  int direction;
  bool jump = false;
};

constexpr std::optional<Motion> MotionOf(Scan key) {
  switch (key) {
    case Scan::kLeft: return Motion{Axis::kAcross, -1};
    case Scan::kRight: return Motion{Axis::kAcross, 1};
    case Scan::kUp: return Motion{Axis::kDown, -1};
    case Scan::kDown: return Motion{Axis::kDown, 1};
    case Scan::kHome: return Motion{Axis::kAcross, -1, true};
    case Scan::kEnd: return Motion{Axis::kAcross, 1, true};
    case Scan::kPgUp: return Motion{Axis::kDown, -1, true};
    case Scan::kPgDn: return Motion{Axis::kDown, 1, true};
    default: return std::nullopt;
  }
}

}  // namespace magnifier
