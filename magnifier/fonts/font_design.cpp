#include "magnifier/fonts/font_design.h"

#include <bit>
#include <optional>

namespace magnifier {
namespace {

using platform::GlyphLines;
using platform::kCellHeight;
using platform::kCellWidth;

// Frames and shades must go on meeting their neighbours, so they stay as they are.
bool IsFrameOrShade(char character) { return character >= 0xB0 && character <= 0xDF; }

bool IsSet(const GlyphLines& glyph, int x, int y) {
  return x >= 0 && x < kCellWidth && y >= 0 && y < kCellHeight && (glyph[y] & (0x80 >> x));
}

int InkWidth(const GlyphLines& glyph) {
  std::uint8_t columns = 0;
  for (const std::uint8_t line : glyph) columns |= line;
  return kCellWidth - std::countl_zero(columns) - std::countr_zero(columns);
}

// What it costs to merge a column with the next: the pixels in which they differ. Nothing when the
// merge would close a gap, and so make the letter a blot.
std::optional<int> MergeCost(const GlyphLines& glyph, int x) {
  int cost = 0;
  bool has_ink = false;
  for (int y = 0; y < kCellHeight; ++y) {
    const bool left = IsSet(glyph, x, y), right = IsSet(glyph, x + 1, y);
    has_ink |= left || right;
    if (left == right) continue;
    if (IsSet(glyph, left ? x + 2 : x - 1, y)) return std::nullopt;
    ++cost;
  }
  return has_ink ? std::optional(cost) : std::nullopt;
}

// Of equally cheap ones it is the first from the given side.
std::optional<int> CheapestMerge(const GlyphLines& glyph, int dearest, bool from_left) {
  constexpr int kLastColumn = kCellWidth - 2;
  std::optional<int> column;
  int least = dearest + 1;
  for (int i = 0; i <= kLastColumn; ++i) {
    const int x = from_left ? i : kLastColumn - i;
    const std::optional<int> cost = MergeCost(glyph, x);
    if (cost && *cost < least) {
      least = *cost;
      column = x;
    }
  }
  return column;
}

void MergeWithNext(GlyphLines& glyph, int x) {
  const int after = 0x7F >> x;
  for (std::uint8_t& line : glyph) line = (line & ~after) | (line & after) << 1;
}

// Whether an empty pixel is a step of a diagonal towards one of its corners. In a true right angle
// both arms go on past it.
bool IsStep(const GlyphLines& glyph, int x, int y, int dx, int dy) {
  return IsSet(glyph, x + dx, y) && IsSet(glyph, x, y + dy) &&
         !(IsSet(glyph, x + dx, y - dy) && IsSet(glyph, x - dx, y + dy));
}

Shape StepFiller(const GlyphLines& glyph, int x, int y) {
  const bool lower_right = IsStep(glyph, x, y, 1, 1), lower_left = IsStep(glyph, x, y, -1, 1);
  const bool upper_left = IsStep(glyph, x, y, -1, -1), upper_right = IsStep(glyph, x, y, 1, -1);
  if (lower_right) return upper_right ? kRightSide : lower_left ? kBottomSide : kLowerRight;
  if (upper_left) return lower_left ? kLeftSide : upper_right ? kTopSide : kUpperLeft;
  return lower_left ? kLowerLeft : upper_right ? kUpperRight : kEmpty;
}

// The machine's slash climbs two lines for each column, which no triangle can smooth.
constexpr GlyphLines kDiagonalSlash = {0, 0, 0x02, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x80};

}  // namespace

GlyphLines NarrowGlyph(char character) {
  constexpr int kNarrowWidth = 4;
  GlyphLines glyph = platform::kThinFont[character];
  if (IsFrameOrShade(character)) return glyph;

  int merges = 0;
  for (; merges < 2 && InkWidth(glyph) > kNarrowWidth; ++merges) {
    // The last column goes only if it is a repetition, or "И" would come to look like "Н".
    const int dearest = InkWidth(glyph) > kNarrowWidth + 1 ? kCellHeight : 0;
    // The two sides take turns, or "Т" would come to look like "Г".
    const std::optional<int> column = CheapestMerge(glyph, dearest, /*from_left=*/merges == 0);
    if (!column) break;
    MergeWithNext(glyph, *column);
  }
  for (std::uint8_t& line : glyph) line >>= merges / 2;  // Back to the middle of the cell.
  return glyph;
}

SmoothGlyph SmoothedGlyph(char character) {
  const GlyphLines& glyph = character == '/' ? kDiagonalSlash : platform::kScreenFont[character];
  SmoothGlyph smooth{};
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      const Shape filler = IsFrameOrShade(character) ? kEmpty : StepFiller(glyph, x, y);
      smooth[y] = smooth[y] << 4 | (IsSet(glyph, x, y) ? kFull : filler);
    }
  }
  return smooth;
}

}  // namespace magnifier
