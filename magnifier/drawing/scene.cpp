/*
 * Copies the application's screen row by row, the order in which ScreenCopy::At() indexes it. The
 * screen counts from 1 and the copy from 0, hence the subtraction for the cursor.
 */
#include "magnifier/drawing/scene.h"

namespace magnifier {

ScreenCopy ScreenCopy::Of(const platform::Screen& screen) {
  ScreenCopy copy;
  auto cell = copy.cells.begin();
  for (int row = 1; row <= kScreenCells.y; ++row) {
    for (int column = 1; column <= kScreenCells.x; ++column) *cell++ = screen.At({column, row});
  }
  if (const platform::Position at = screen.Cursor(); IsOnScreen(at)) {
    copy.cursor = {at.column - 1, at.row - 1};
  }
  copy.cursor_shape = screen.Shape();
  return copy;
}

}  // namespace magnifier
