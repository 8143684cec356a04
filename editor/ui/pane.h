// A text in a window: a text window, a list, a menu or a dialog.
#pragma once

#include <string>
#include <string_view>

#include "editor/text/line_store.h"
#include "editor/text/moves.h"
#include "filemanager/windows/screen_window.h"

namespace editor {

struct Pane {
  Viewport View() { return {frame.TopLine, frame.Height}; }

  LineStore text;
  windows::ScreenWindow frame;
  bool Markup = false;
  bool WholeLineSpeech = false;  // A move speaks the line, not the word.
  PagingMode PageByMarkers = PagingMode::kScreen;
  int HiddenMarkup = 0;  // The hidden characters before the cursor.

  // The prefix search: what has been typed, and which word of a line it is compared with.
  std::string SearchText;
  int SearchWord = 1;
  bool SearchHit = false;  // The cursor stands on what a search has found.
  Mark found;              // Shown on the cursor's line in place of its mark, until the next key.
};

windows::ScreenWindow TextFrame();
windows::ScreenWindow MenuFrame();
windows::ScreenWindow HelpFrame();
// Two rows high; it gets its width and its column from what it shows.
windows::ScreenWindow DialogFrame(std::string_view title);

}  // namespace editor
