// The visible part of a list in its window.
#pragma once

#include <string_view>

#include "filemanager/lists/line_buffer.h"
#include "filemanager/windows/screen_window.h"

namespace filemanager {

// The colours of one line: its columns `first` to `last` stand out.
struct LineColours {
  platform::Attribute plain;
  platform::Attribute selected;
  int first = 1;
  int last = 0;
};

// Fills a row of the interior, the first being 1, with the text less `hidden` columns on the left.
void PaintRow(platform::Screen& screen, const windows::ScreenWindow& window, int row,
              std::string_view text, int hidden, const LineColours& colours);

// The number of places to hide before a view of `size` places, so that `place` shows in it and the
// view moves as little as it can.
int ScrolledTo(int place, int hidden, int size);

// Scrolls the window to the cursor and paints it.
void ShowCursorLine(platform::Screen& screen, const LineBuffer& lines,
                    windows::ScreenWindow& window);

}  // namespace filemanager
