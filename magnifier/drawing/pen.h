// Draws character cells of one size into one part of the picture.
#pragma once

#include <map>
#include <string_view>

#include "magnifier/drawing/enlarge_glyph.h"

namespace magnifier {

class Pen {
 public:
  // Nothing is drawn outside `clip`. The pixel `view` of the endless sheet of cells lands in its
  // first corner.
  Pen(platform::Picture& picture, FontStyle style, int factor, Rect clip = FullPixels,
      Point view = {});

  // The cells of which something shows.
  Rect VisibleCells() const;
  void DrawCell(Point at, platform::Cell cell,
                platform::CursorShape cursor = platform::CursorShape::kHidden);
  void DrawString(Point at, std::string_view text, platform::Attribute attribute);

 private:
  const GlyphBuffer& GlyphOf(char character);

  platform::Picture& picture_;
  FontStyle style_;
  int factor_;
  Rect clip_;
  Point view_;
  std::map<char, GlyphBuffer> glyphs_;
};

// A band of two colours along the inside of the rectangle, which shows on any background.
void DrawFrame(platform::Picture& picture, Rect pixels, platform::Colour outer,
               platform::Colour inner);

}  // namespace magnifier
