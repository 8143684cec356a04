/*
 * Paints a panel as nested filled rectangles in the middle of a cleared screen, with the text in
 * the innermost. The views for texts, lists and fields all go through Draw, which returns the area
 * where the text begins; lists and fields use it to turn a line and column of the panel into a
 * screen cell. Nothing is kept between calls, so each one repaints the whole.
 */
#include "tutor/engine/panels/panel_view.h"

#include <algorithm>

namespace tutor {
namespace {

using platform::kScreenColumns;
using platform::kScreenRows;
using platform::Position;

constexpr platform::Attribute kDark = 0x07;
constexpr platform::Attribute kLight = 0x70;
// A long list begins to scroll when the cursor passes this row.
constexpr int kScrollRow = 15;

// All four edges belong to the area. Grown takes negative numbers to shrink it, and holds the
// result within the screen.
struct Area {
  Area Grown(int columns, int rows) const {
    return {std::max(left - columns, 1), std::max(top - rows, 1),
            std::min(right + columns, kScreenColumns), std::min(bottom + rows, kScreenRows)};
  }
  void Fill(platform::Screen& screen, platform::Attribute attribute) const {
    screen.Fill({left, top}, {right, bottom}, {' ', attribute});
  }

  int left, top, right, bottom;
};

Area Centred(const PanelLines& lines) {
  int width = 0;
  for (const std::string& line : lines) width = std::max<int>(width, line.size());
  const int left = (kScreenColumns - width) / 2;
  const int count = static_cast<int>(lines.size());
  // Longer lists get a fixed height, so the frame does not change while they scroll.
  if (count > kVisibleLines) return {left, 3, left + width, 23};
  const int top = (kScreenRows - count) / 2;
  return {left, top, left + width, top + count - 1};
}

std::string_view Visible(std::string_view line) { return line.substr(0, kVisibleColumns); }

// Gives the area of the text, which the edges of the screen may have narrowed.
Area Draw(platform::Screen& screen, const PanelLines& lines, int first_line) {
  HidePanel(screen);
  // The steps inwards undo the growth, 3 columns and 2 rows in all, unless the screen cut it
  // short. For lines too wide to centre, the frame starts at column 1, the margin at 3 and the
  // text at 4.
  const Area frame = Centred(lines).Grown(3, 2);
  const Area margin = frame.Grown(-2, -1);
  const Area text = margin.Grown(-1, -1);
  frame.Fill(screen, kLight);
  margin.Fill(screen, kDark);
  const int rows = std::min<int>(lines.size(), kVisibleLines);
  for (int row = 0; row < rows; ++row) {
    screen.PutText({text.left, text.top + row}, Visible(lines[first_line - 1 + row]), kDark);
  }
  return text;
}

}  // namespace

void ShowText(platform::Screen& screen, const PanelLines& lines) {
  Draw(screen, lines, 1);
  screen.MoveCursor({1, kScreenRows});
}

void ShowList(platform::Screen& screen, const PanelLines& lines, Position cursor) {
  const int last_start = std::max<int>(std::ssize(lines) - kVisibleLines + 1, 1);
  const int first_line = std::clamp(cursor.row - kScrollRow + 1, 1, last_start);
  const Area text = Draw(screen, lines, first_line);
  const int row = text.top + cursor.row - first_line;
  // The fill writes blanks, so it must come before the text of the line.
  Area{text.left, row, text.right, row}.Fill(screen, kLight);
  screen.PutText({text.left, row}, Visible(lines[cursor.row - 1]), kLight);
  // The panel's column can run far beyond the visible text, so the cursor is held at the screen's
  // edge.
  screen.MoveCursor({std::min(text.left + cursor.column - 1, kScreenColumns), row});
}

void ShowField(platform::Screen& screen, const PanelLines& lines, Position cursor, bool editable) {
  const Area text = Draw(screen, lines, 1);
  const Position cell{std::min(text.left + cursor.column - 1, kScreenColumns),
                      text.top + cursor.row - 1};
  if (editable) screen.SetAttribute(cell, kLight);
  screen.MoveCursor(cell);
}

void HidePanel(platform::Screen& screen) { screen.Clear(kDark); }

}  // namespace tutor
