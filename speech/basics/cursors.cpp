/*
 * Sets the text cursor's shape and draws the mouse pointer by flipping colour bits in place, so
 * the cell underneath never has to be saved.
 */
#include "speech/basics/cursors.h"

namespace speech {

void ShowCursor(platform::Screen& screen, bool shown) {
  using enum platform::CursorShape;
  screen.SetCursorShape(shown ? kUnderline : kHidden);
}

void MouseCursor::MoveMouseCursor(platform::Position cell) {
  mouse_.MoveTo(cell);
  cell_ = cell;
  ToggleMouseCursor();
}

void MouseCursor::ToggleMouseCursor() {
  if (!cell_) return;
  // Mask 1 gives 0x11: attribute 0x07 becomes 0x16, and a second flip restores 0x07.
  const int flipped = pointer_mask_ | pointer_mask_ << 4;
  screen_.SetAttribute(*cell_, screen_.At(*cell_).attribute ^ flipped);
}

}  // namespace speech
