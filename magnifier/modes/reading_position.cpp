/*
 * Keeps a review's place in the text as a range of cells, and turns it into the band of enlarged
 * pixels to show. Moves clamp the range to the text and report whether it changed, which is how
 * the review learns that a line has ended. The vertical pixel offset is kept apart from the cells,
 * because the last line is aligned to the bottom of the picture.
 */
#include "magnifier/modes/reading_position.h"

#include <utility>

namespace magnifier {

using platform::kPictureHeight;

ReadingPosition::ReadingPosition(ReviewKind kind, int factor)
    : kind_(kind),
      cell_pixels_{kCellPixels.x * factor, kCellPixels.y * factor},
      cells_{{0, CellsToCover(kScreenCells.x, factor) + 1},
             {0, kind == ReviewKind::kLine ? 1 : CellsToCover(kScreenCells.y, factor)}} {}

bool ReadingPosition::Move(Motion motion) {
  return motion.axis == Axis::kAcross ? MoveAcross(motion) : MoveDown(motion);
}

void ReadingPosition::StartNextLine() {
  MoveAcross({.axis = Axis::kAcross, .direction = -1, .jump = true});
  MoveDown({.axis = Axis::kDown, .direction = 1});
}

ReviewBand ReadingPosition::Band(double slide) const {
  const int height = kind_ == ReviewKind::kLine ? cell_pixels_.y : kPictureHeight;
  const int top = (kPictureHeight - height) / 2;
  return {.screen_rows = {top, top + height},
          .view = {static_cast<int>((cells_.x.from + slide) * cell_pixels_.x), offset_}};
}

bool ReadingPosition::MoveAcross(Motion motion) {
  const Span before = cells_.x;
  if (!motion.jump) {
    cells_.x = before.Moved(motion.direction, kScreenCells.x + 1);
  } else if (motion.direction < 0 || !AtLineEnd()) {
    // A jump stops with the range ending at the text's last column, a single step one column
    // later. With 21 cells of 80 that is 59 to 80 against 60 to 81, so a jump right from the
    // line's end would go back by one and is left out.
    cells_.x = before.Moved(motion.direction * kScreenCells.x, kScreenCells.x);
  }
  return cells_.x != before;
}

bool ReadingPosition::MoveDown(Motion motion) {
  const int stride = motion.jump ? cells_.y.Size() : 1;
  const Span before =
      std::exchange(cells_.y, cells_.y.Moved(motion.direction * stride, kScreenCells.y));
  if (cells_.y == before) return false;

  if (kind_ == ReviewKind::kScreen && OnLastLine()) {
    // With 25 rows of 56 pixels and a picture 350 high, this gives 1050; the first cell's own row,
    // 18, would give 1008 and cut the last line.
    offset_ = kScreenCells.y * cell_pixels_.y - kPictureHeight;  // The last line is never cut.
  } else if (motion.jump || cells_.y.from == 0) {
    offset_ = cells_.y.from * cell_pixels_.y;
  } else {
    // Steps up from the last line keep its shift, here 42 pixels, until a jump or the top row sets
    // the offset afresh.
    offset_ += motion.direction * cell_pixels_.y;
  }
  return true;
}

}  // namespace magnifier
