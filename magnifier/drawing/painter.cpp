/*
 * Paints a whole picture from a Scene. PaintScene() lets std::visit choose the Painter overload
 * for the overlay, and all overloads reach the text through DrawTextArea() with a Pen of fitting
 * size and clip. Later drawing covers earlier drawing, so the windows come first and frames, bars
 * or the menu go on top. ViewFrame and ReviewBand show the text in their own way in place of the
 * windows.
 */
#include "magnifier/drawing/painter.h"

#include "base/code_page.h"
#include "base/text.h"
#include "magnifier/drawing/pen.h"

namespace magnifier {
namespace {

using platform::Colour;
using platform::CursorShape;

constexpr Colour kBlack = 0, kCyan = 3, kYellow = 14, kWhite = 15;
constexpr char kArrowUp = 0x18, kArrowDown = 0x19, kArrowRight = 0x1A, kArrowLeft = 0x1B;

class Painter {
 public:
  Painter(const Scene& scene, platform::Picture& picture)
      : scene_(scene), layout_(scene.layout), look_(scene.look), picture_(picture) {}

  void operator()(const NoOverlay&) { DrawWindows(); }
  void operator()(const SplitFrame&);
  void operator()(const ScrollBars&);
  void operator()(const ViewFrame&);
  void operator()(const MenuBox& menu);
  void operator()(const ReviewBand& band);

 private:
  Pen MakePen(int factor, Rect clip = FullPixels, Point view = {}) {
    return {picture_, look_.font_style, factor, clip, view};
  }
  void DrawWindows();
  void DrawTextArea(Pen pen, CursorShape cursor_shape);
  void DrawScrollBar(Pen& pen, Axis axis, char first_arrow, char last_arrow);

  const Scene& scene_;
  const Layout& layout_;
  const Look& look_;
  platform::Picture& picture_;
};

void Painter::operator()(const SplitFrame&) {
  DrawWindows();
  DrawFrame(picture_, PixelsOf(layout_.WindowText()), kWhite, kCyan);
}

void Painter::operator()(const ScrollBars&) {
  DrawWindows();
  // Factor 1 keeps the bars at normal size, whatever the magnification is.
  Pen pen = MakePen(1);
  DrawScrollBar(pen, Axis::kAcross, kArrowLeft, kArrowRight);
  DrawScrollBar(pen, Axis::kDown, kArrowUp, kArrowDown);
  // Both bars stop one cell short of the corner, so it is filled separately here.
  pen.DrawCell({kScreenCells.x - 1, kScreenCells.y - 1}, {});
}

void Painter::operator()(const ViewFrame&) {
  DrawTextArea(MakePen(1), scene_.screen.cursor_shape);
  DrawFrame(picture_, PixelsOf(layout_.Source()), kBlack, kYellow);
}

void Painter::operator()(const MenuBox& menu) {
  DrawWindows();
  // The width starts from the title, so it is never less than the title's length and the centring
  // below cannot go negative. A title of 4 in a width of 10 starts at 3.
  std::size_t width = menu.title.size();
  for (const std::string& line : menu.lines) width = std::max(width, line.size());
  const std::string edge(width, U'─'_cp);
  const std::string top =
      std::string(edge).replace((width - menu.title.size()) / 2, menu.title.size(), menu.title);

  const int factor = layout_.Factor();
  // Counted in enlarged cells, with 2 taken off for the border: 40 columns and a width of 18 put
  // the box at 10. A box larger than the screen gets a negative corner, and the pen cuts off what
  // lies outside.
  Point at = {(CellsToCover(kScreenCells.x, factor) - static_cast<int>(width) - 2) / 2,
              (CellsToCover(kScreenCells.y, factor) - menu.visible.Size() - 2) / 2};
  Pen pen = MakePen(factor);
  pen.DrawString(at, U'┌'_cp + top + U'┐'_cp, look_.MenuColour);
  for (int line = menu.visible.from; line < menu.visible.to; ++line) {
    // An arrow replaces the side only on the first or last visible line, and only if lines are
    // hidden beyond it. If a single visible line has both, the upward arrow wins.
    const bool more_above = line == menu.visible.from && line > 0;
    const bool more_below = line + 1 == menu.visible.to && line + 1 < std::ssize(menu.lines);
    const char side = more_above ? kArrowUp : more_below ? kArrowDown : U'│'_cp;
    const std::string text = base::PadRight(menu.lines[line], width);
    ++at.y;
    pen.DrawString(at, side + text + side, look_.MenuColour);
    // Draws over the text alone, so the sides keep the menu's colour.
    if (line == menu.selected) pen.DrawString({at.x + 1, at.y}, text, look_.HighlightColour);
  }
  pen.DrawString({at.x, at.y + 1}, U'└'_cp + edge + U'┘'_cp, look_.MenuColour);
}

void Painter::operator()(const ReviewBand& band) {
  DrawTextArea(MakePen(layout_.Factor(), {FullPixels.x, band.screen_rows}, band.view),
               CursorShape::kHidden);
}

void Painter::DrawWindows() {
  const CursorShape cursor_shape = scene_.screen.cursor_shape;
  // The plain text is drawn over the full picture, and the enlarged window then covers its part of
  // it. The order must stay.
  if (layout_.Split() != SplitMode::kWhole) DrawTextArea(MakePen(1), cursor_shape);
  DrawTextArea(MakePen(layout_.Factor(), PixelsOf(layout_.WindowText()), layout_.View()),
               cursor_shape);
}

// Beyond the text the picture stays black.
void Painter::DrawTextArea(Pen pen, CursorShape cursor_shape) {
  const Rect cells = pen.VisibleCells();
  for (int y = cells.y.from; y < std::min(cells.y.to, kScreenCells.y); ++y) {
    for (int x = cells.x.from; x < std::min(cells.x.to, kScreenCells.x); ++x) {
      const Point at = {x, y};
      pen.DrawCell(at, scene_.screen.At(at),
                   scene_.screen.cursor == at ? cursor_shape : CursorShape::kHidden);
    }
  }
}

// Along the last row or column: an arrow, the track with its thumb, an arrow, and the corner.
void Painter::DrawScrollBar(Pen& pen, Axis axis, char first_arrow, char last_arrow) {
  const auto draw = [&](int place, platform::Cell cell) {
    Point at = {kScreenCells.x - 1, kScreenCells.y - 1};
    at[axis] = place;
    pen.DrawCell(at, cell);
  };
  // Leaves out the two arrows and the corner.
  const int track = kScreenCells[axis] - 3;
  const Span source = layout_.Source()[axis];
  // The divisor is the distance the source can travel. With 80 cells and a source of 40, the track
  // is 77: a start of 20 gives 38, and the last start, 40, gives 77, which is brought back to 76
  // to stay on the track.
  const int thumb = std::min(track * source.from / (kScreenCells[axis] - source.Size()), track - 1);

  draw(0, {first_arrow, look_.HighlightColour});
  for (int place = 0; place < track; ++place) {
    draw(place + 1, {place == thumb ? U'█'_cp : U'░'_cp, look_.MenuColour});
  }
  draw(track + 1, {last_arrow, look_.HighlightColour});
}

}  // namespace

platform::Picture PaintScene(const Scene& scene) {
  platform::Picture picture;
  std::visit(Painter(scene, picture), scene.overlay);
  return picture;
}

}  // namespace magnifier
