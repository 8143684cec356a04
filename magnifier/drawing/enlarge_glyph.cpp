/*
 * Turns the bitmap of one character into enlarged pixel rows, each packed into a 64-bit word.
 * EnlargeGlyph() picks the font, Repeated() or Smoothed() gives each source pixel a Shape, and
 * EnlargedRow() joins one row of eight such shapes. Blank source lines are skipped, which works
 * because the buffers start as zeros.
 */
#include "magnifier/drawing/enlarge_glyph.h"

#include "magnifier/fonts/fonts.h"

namespace magnifier {
namespace {

using platform::kCellHeight;
using platform::kCellWidth;

constexpr int kRowBits = 64;

// One row of a shape that is `factor` pixels square, in the lowest bits.
std::uint64_t ShapeRow(Shape shape, int row, int factor) {
  const auto rightmost = [](int count) { return (1u << count) - 1; };
  const auto leftmost = [&](int count) { return rightmost(count) << (factor - count); };
  // With factor 4, kLowerRight grows downwards from 0000 in row 0 to 0111 in row 3, while
  // kUpperLeft shrinks from 1110 to 0000.
  const int rows_below = factor - 1 - row;
  switch (shape) {
    case kLowerRight: return rightmost(row);
    case kLowerLeft: return leftmost(row);
    case kUpperLeft: return leftmost(rows_below);
    case kUpperRight: return rightmost(rows_below);
    case kRightSide: return rightmost(row) | rightmost(rows_below);
    case kBottomSide: return rightmost(row) | leftmost(row);
    case kLeftSide: return leftmost(row) | leftmost(rows_below);
    case kTopSide: return leftmost(rows_below) | rightmost(rows_below);
    case kFull: return rightmost(factor);
    default: return 0;
  }
}

// `shape_at` gives the shape of each of the eight pixels of a glyph's line.
template <typename ShapeAt>
std::uint64_t EnlargedRow(int row, int factor, ShapeAt shape_at) {
  std::uint64_t bits = 0;
  for (int x = 0; x < kCellWidth; ++x) bits = bits << factor | ShapeRow(shape_at(x), row, factor);
  // Moves the leftmost pixel to the highest bit: factor 3 fills 24 bits and shifts them by 40. The
  // factor must be from 1 to 8 for the shift to be valid.
  return bits << (kRowBits - kCellWidth * factor);
}

GlyphBuffer Repeated(const platform::GlyphLines& glyph, int factor) {
  GlyphBuffer rows{};
  for (int y = 0; y < kCellHeight; ++y) {
    if (glyph[y] == 0) continue;
    const auto shape_at = [&](int x) { return glyph[y] & (0x80 >> x) ? kFull : kEmpty; };
    // Full and empty pixels look the same in each of their rows, so row 0 is computed once and
    // copied.
    std::fill_n(rows.begin() + y * factor, factor, EnlargedRow(0, factor, shape_at));
  }
  return rows;
}

GlyphBuffer Smoothed(const SmoothGlyph& glyph, int factor) {
  GlyphBuffer rows{};
  for (int y = 0; y < kCellHeight; ++y) {
    if (glyph[y] == 0) continue;
    const auto shape_at = [&](int x) { return static_cast<Shape>(glyph[y] >> (28 - 4 * x) & 0xF); };
    for (int row = 0; row < factor; ++row)
      rows[y * factor + row] = EnlargedRow(row, factor, shape_at);
  }
  return rows;
}

}  // namespace

GlyphBuffer EnlargeGlyph(char character, int factor, FontStyle style) {
  if (style == FontStyle::kThin) return Repeated(platform::kThinFont[character], factor);
  if (style == FontStyle::kNarrow) return Repeated(kNarrowFont[character], factor);
  // At factor 1 the triangles have no pixels at all, so the smooth style falls through to the
  // screen font.
  if (style == FontStyle::kSmooth && factor > 1) return Smoothed(SmoothPatterns[character], factor);
  return Repeated(platform::kScreenFont[character], factor);
}

}  // namespace magnifier
