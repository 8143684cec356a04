// Everything that the picture depends on. The picture is a pure function of it, so an unchanged
// scene needs no drawing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "magnifier/drawing/enlarge_glyph.h"
#include "magnifier/geometry/layout.h"

namespace magnifier {

// The application's text screen at one moment.
struct ScreenCopy {
  static ScreenCopy Of(const platform::Screen& screen);
  const platform::Cell& At(Point at) const { return cells[at.y * kScreenCells.x + at.x]; }
  bool operator==(const ScreenCopy&) const = default;

  std::array<platform::Cell, kScreenCells.x * kScreenCells.y> cells;
  std::optional<Point> cursor;  // Nothing while it is off the screen.
  platform::CursorShape cursor_shape = platform::CursorShape::kHidden;
};

struct Look {
  bool operator==(const Look&) const = default;

  FontStyle font_style = FontStyle::kEga;
  platform::Attribute MenuColour = 0x1F;
  platform::Attribute HighlightColour = 0x4E;
};

// What a mode or the menu adds to the windows, or shows in their place.
struct NoOverlay {
  bool operator==(const NoOverlay&) const = default;
};

struct SplitFrame {
  bool operator==(const SplitFrame&) const = default;
};

struct ScrollBars {
  bool operator==(const ScrollBars&) const = default;
};

// The whole text at its normal size, with a frame around the source.
struct ViewFrame {
  bool operator==(const ViewFrame&) const = default;
};

struct MenuBox {
  bool operator==(const MenuBox&) const = default;

  std::string title;
  std::vector<std::string> lines;
  Span visible;
  int selected = 0;
};

// The enlarged text from the pixel `view` on, within some rows of a black screen.
struct ReviewBand {
  bool operator==(const ReviewBand&) const = default;

  Span screen_rows;
  Point view;
};

using Overlay = std::variant<NoOverlay, SplitFrame, ScrollBars, ViewFrame, MenuBox, ReviewBand>;

struct Scene {
  bool operator==(const Scene&) const = default;

  ScreenCopy screen;
  Layout layout;
  Look look;
  Overlay overlay;
};

}  // namespace magnifier
