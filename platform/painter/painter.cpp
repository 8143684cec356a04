/*
 * Draws a text frame cell by cell into a picture of colours, and writes such a picture out as a
 * binary PPM file.
 */
#include "platform/painter/painter.h"

namespace platform {
namespace {

void PaintCell(Picture& picture, Position at, Cell cell, CursorShape cursor_shape) {
  GlyphLines lines = kScreenFont[cell.character];
  const CursorLines cursor = LinesOf(cursor_shape);
  for (int y = cursor.first; y < cursor.end; ++y) lines[y] = 0xFF;

  const Colour ink = ForegroundOf(cell.attribute), paper = BackgroundOf(cell.attribute);
  // Positions count from 1 and pixels from 0, so column 3 begins at pixel 2 * kCellWidth.
  const int left = (at.column - 1) * kCellWidth, top = (at.row - 1) * kCellHeight;
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      // The highest bit is the leftmost pixel: a line of 0x81 inks x = 0 and x = 7.
      picture.At(left + x, top + y) = lines[y] & (0x80 >> x) ? ink : paper;
    }
  }
}

}  // namespace

Picture Paint(const Frame& frame) {
  Picture picture;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const Position at{column, row};
      const CursorShape cursor = at == frame.cursor ? frame.cursor_shape : CursorShape::kHidden;
      PaintCell(picture, at, frame.At(at), cursor);
    }
  }
  return picture;
}

std::string EncodePpm(const Picture& picture) {
  std::string file =
      "P6\n" + std::to_string(kPictureWidth) + ' ' + std::to_string(kPictureHeight) + "\n255\n";
  for (const Colour colour : picture.pixels) {
    // PPM wants red, green, blue; the cast keeps the low byte, so 0x12AB34 gives 12, AB, 34.
    for (const int shift : {16, 8, 0}) file += static_cast<char>(RgbOf(colour) >> shift);
  }
  return file;
}

}  // namespace platform
