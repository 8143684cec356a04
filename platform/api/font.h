// The shapes of the screen's characters. Link platform_font to use them.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 14;

// The lines of a character from the top; bit 7 is the leftmost pixel.
using GlyphLines = std::array<std::uint8_t, kCellHeight>;
// By character code.
using Font = std::array<GlyphLines, 256>;

// The bold face that the text screen is drawn in.
extern const Font kScreenFont;
// The same characters in strokes one pixel wide.
extern const Font kThinFont;

}  // namespace platform
