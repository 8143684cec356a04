// The magnifier's own two fonts. The build makes them from the machine's; see font_design.h.
#pragma once

#include <array>
#include <cstdint>

#include "platform/api/font.h"

namespace magnifier {

// What fills an enlarged pixel in the smooth style. The corners are triangles; a side is the two
// triangles that meet there.
enum Shape : std::uint8_t {
  kEmpty,
  kLowerRight,
  kLowerLeft,
  kUpperLeft,
  kUpperRight,
  kRightSide,
  kBottomSide,
  kLeftSide,
  kTopSide,
  kFull,
};

// For each line of a character eight shapes, a nibble each, the leftmost in the highest.
using SmoothGlyph = std::array<std::uint32_t, platform::kCellHeight>;
using SmoothFont = std::array<SmoothGlyph, 256>;

extern const platform::Font kNarrowFont;
extern const SmoothFont SmoothPatterns;

}  // namespace magnifier
