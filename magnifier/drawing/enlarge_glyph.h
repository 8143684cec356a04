// One character, enlarged in one of the four font styles.
#pragma once

#include <array>
#include <cstdint>

#include "magnifier/geometry/layout.h"

namespace magnifier {

enum class FontStyle { kEga, kThin, kNarrow, kSmooth };

// A pixel row in each word, the leftmost pixel in the highest bit; 14 rows for each step of the
// factor are used.
using GlyphBuffer = std::array<std::uint64_t, platform::kCellHeight * kGreatestFactor>;

GlyphBuffer EnlargeGlyph(char character, int factor, FontStyle style);

}  // namespace magnifier
