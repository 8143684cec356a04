/*
 * Opens and closes windows on one screen and keeps the cells they cover, up to a fixed number of
 * areas. Opening moves the corner onto the screen, saves the area, draws and then speaks the
 * title. Closing puts the cells back from the top of a stack, where the depth ties a saved area to
 * its window.
 */
#include "filemanager/windows/window_stack.h"

#include <algorithm>
#include <utility>

namespace windows {
namespace {

using platform::kScreenColumns;
using platform::kScreenRows;

// The first column or row of an interior, with room for the frame before it.
int OnScreen(int start, int screen_size) {
  // On a screen of 80 columns, 0 becomes 2 and 95 becomes 78, while 80 stays.
  return start > screen_size ? screen_size - 2 : std::max(start, 2);
}

}  // namespace

WindowStack::WindowStack(platform::Screen& screen, platform::Keyboard& keyboard,
                         TitleSpeaker say_title)
    : screen_(screen), keyboard_(keyboard), say_title_(std::move(say_title)) {}

WindowError WindowStack::OpenWindow(ScreenWindow& window, TypeAhead type_ahead) {
  WindowError error = WindowError::kNone;
  if (!window.IsOpen) {
    window.Left = OnScreen(window.Left, kScreenColumns);
    window.Top = OnScreen(window.Top, kScreenRows);
    // Saved before the drawing, or the window would be saved in place of what it covers.
    error = SaveWindowArea(window);
    DrawWindow(screen_, window);
    window.IsOpen = true;
  }
  say_title_(window.ShortTitle());
  if (type_ahead == TypeAhead::kDropped) keyboard_.FlushKeys();
  return error;
}

WindowError WindowStack::SaveWindowArea(ScreenWindow& window) {
  window.SaveSlot = 0;
  if (areas_.size() == kMaxSavedAreas) return WindowError::kNoFreeSlot;

  // The frame and the shadow belong to the area.
  const int last_column = std::min(window.Left + window.Width + 2, kScreenColumns);
  // With Top 5 and Height 3 the frame ends in row 8 and the shadow in row 9.
  const int last_row = std::min(window.Top + window.Height + 1, kScreenRows);
  std::vector<SavedCell>& area = areas_.emplace_back();
  for (int row = window.Top - 1; row <= last_row; ++row) {
    for (int column = window.Left - 1; column <= last_column; ++column) {
      area.push_back({{column, row}, screen_.At({column, row})});
    }
  }
  // The depth after the push, so slots count from 1 and 0 means that nothing was saved.
  window.SaveSlot = static_cast<int>(areas_.size());
  return WindowError::kNone;
}

WindowError WindowStack::RestoreWindowArea(ScreenWindow& window) {
  if (!std::exchange(window.IsOpen, false)) return WindowError::kNone;
  // Only the area on top goes back, since a deeper one holds cells from before the later windows
  // opened.
  if (window.SaveSlot != std::ssize(areas_)) return WindowError::kOutOfOrder;
  if (areas_.empty()) return WindowError::kNothingSaved;
  for (const SavedCell& saved : areas_.back()) screen_.Put(saved.at, saved.cell);
  areas_.pop_back();
  return WindowError::kNone;
}

}  // namespace windows
