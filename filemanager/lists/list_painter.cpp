/*
 * Scrolls a window just far enough to hold the cursor and then repaints its whole interior. The
 * scroll position is kept in the window between calls, so the next scroll starts from where this
 * one ended. Rows below the list's end are filled too, which wipes what stood there before.
 */
#include "filemanager/lists/list_painter.h"

#include <algorithm>

namespace filemanager {
namespace {

using windows::ScreenWindow;

LineColours ColourLine(const LineBuffer& lines, int line, const ScreenWindow& window) {
  LineColours colours{.plain = window.WindowAttr, .selected = window.MarkAttr};
  if (line == lines.CursorLine && lines.Traits().cursor_marks_stand_out) {
    colours.selected = window.CursorAttr;
    if (lines.Traits().cursor_line_stands_out) colours.plain = window.MarkAttr;
  }
  // A mark reaches one column past the text. Without one, `last` stays 0, below `first`, and no
  // column stands out.
  if (lines.IsMarked(line)) colours.last = static_cast<int>(lines.GetBufferLine(line).size()) + 1;
  return colours;
}

}  // namespace

void PaintRow(platform::Screen& screen, const ScreenWindow& window, int row, std::string_view text,
              int hidden, const LineColours& colours) {
  for (int offset = 0; offset < window.Width; ++offset) {
    const int column = hidden + offset + 1;
    const bool selected = column >= colours.first && column <= colours.last;
    screen.Put({window.Left + offset, window.Top + row - 1},
               {column <= std::ssize(text) ? text[column - 1] : ' ',
                selected ? colours.selected : colours.plain});
  }
}

int ScrolledTo(int place, int hidden, int size) {
  // With size 20 and nothing hidden, place 30 hides 10 and shows 11-30; going back to place 5
  // hides 4. The size must be at least 1, or the bounds cross.
  return std::clamp(hidden, place - size, place - 1);
}

void ShowCursorLine(platform::Screen& screen, const LineBuffer& lines, ScreenWindow& window) {
  window.ScrollColumn = ScrolledTo(lines.CursorColumn, window.ScrollColumn, window.Width);
  // TopLine counts from 1 but ScrolledTo counts hidden lines, hence the step down and up again.
  window.TopLine = ScrolledTo(lines.CursorLine, window.TopLine - 1, window.Height) + 1;
  for (int row = 1; row <= window.Height; ++row) {
    const int line = window.TopLine + row - 1;
    if (line <= lines.LineCount()) {
      PaintRow(screen, window, row, lines.GetBufferLine(line), window.ScrollColumn,
               ColourLine(lines, line, window));
    } else {
      PaintRow(screen, window, row, "", 0, {.plain = window.WindowAttr});
    }
  }
}

}  // namespace filemanager
