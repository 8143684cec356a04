/*
 * Places cells of an endless sheet in the picture: a cell's corner is its index times the enlarged
 * cell size, less the view, plus the start of the clip. DrawCell() cuts each cell to the clip and
 * takes its rows from the cache that GlyphOf() fills. The cache is keyed by character alone, so
 * style and factor must not change during a pen's life.
 */
#include "magnifier/drawing/pen.h"

#include <cstring>

namespace magnifier {

using platform::Colour;

Pen::Pen(platform::Picture& picture, FontStyle style, int factor, Rect clip, Point view)
    : picture_(picture), style_(style), factor_(factor), clip_(clip), view_(view) {}

Rect Pen::VisibleCells() const {
  Rect cells;
  for (const Axis axis : kAxes) {
    const int size = kCellPixels[axis] * factor_;
    // The start rounds down and the end rounds up, so cells that are partly cut count too. With
    // cells of 16 pixels, a view at 24 and a clip of 40, these are cells 1 to 3.
    cells[axis] = {view_[axis] / size, CellsToCover(view_[axis] + clip_[axis].Size(), size)};
  }
  return cells;
}

void Pen::DrawCell(Point at, platform::Cell cell, platform::CursorShape cursor) {
  Point corner;
  Rect shown;
  for (const Axis axis : kAxes) {
    const int size = kCellPixels[axis] * factor_;
    corner[axis] = at[axis] * size - view_[axis] + clip_[axis].from;
    shown[axis] = {std::max(corner[axis], clip_[axis].from),
                   std::min(corner[axis] + size, clip_[axis].to)};
    // Leaves before GlyphOf(), so that no glyph is enlarged for a hidden cell.
    if (shown[axis].Size() <= 0) return;
  }

  const GlyphBuffer& glyph = GlyphOf(cell.character);
  const platform::CursorLines cursor_lines = platform::LinesOf(cursor);
  const Colour colours[] = {platform::BackgroundOf(cell.attribute),
                            platform::ForegroundOf(cell.attribute)};
  const int width = shown.x.Size();
  for (int y = shown.y.from; y < shown.y.to; ++y) {
    const int row = y - corner.y;
    // Cursor lines grow with the factor: a first line of 11 and an end of 13 at factor 3 cover
    // rows 33 to 38.
    const bool in_cursor = row >= cursor_lines.first * factor_ && row < cursor_lines.end * factor_;
    // Drops the pixels left of the clip, so the highest bit is the first one shown.
    std::uint64_t bits = glyph[row] << (shown.x.from - corner.x);
    Colour* const pixels = &picture_.At(shown.x.from, y);
    if (in_cursor || bits == 0) {
      // A row of one colour is filled at once: foreground in the cursor, background otherwise.
      // memset needs Colour to be one byte wide.
      std::memset(pixels, colours[in_cursor], width);
    } else {
      for (int x = 0; x < width; ++x, bits <<= 1) pixels[x] = colours[bits >> 63];
    }
  }
}

void Pen::DrawString(Point at, std::string_view text, platform::Attribute attribute) {
  for (const char character : text) DrawCell({at.x++, at.y}, {character, attribute});
}

const GlyphBuffer& Pen::GlyphOf(char character) {
  const auto [place, is_new] = glyphs_.try_emplace(character);
  if (is_new) place->second = EnlargeGlyph(character, factor_, style_);
  return place->second;
}

void DrawFrame(platform::Picture& picture, Rect pixels, Colour outer, Colour inner) {
  constexpr int kBandWidth = 2;
  for (int y = pixels.y.from; y < pixels.y.to; ++y) {
    for (int x = pixels.x.from; x < pixels.x.to; ++x) {
      const int depth = std::min(
          {x - pixels.x.from, pixels.x.to - 1 - x, y - pixels.y.from, pixels.y.to - 1 - y});
      if (depth < kBandWidth) picture.At(x, y) = depth == 0 ? outer : inner;
    }
  }
}

}  // namespace magnifier
