/*
 * Keeps three things in step: the window on the screen, the source cells enlarged in it, and the
 * view, the pixel at which drawing starts. Changes of factor or split go through ResizeSource(),
 * which refits the source and ends in UpdateView() to derive the view. MoveBoundary() works the
 * other way round, from the view to the source.
 */
#include "magnifier/geometry/layout.h"

namespace magnifier {
namespace {

bool LiesBehindBoundary(SplitMode mode) {
  return mode == SplitMode::kRight || mode == SplitMode::kBottom;
}

}  // namespace

bool Layout::SetFactor(int factor) {
  if (factor == factor_ || factor < kLeastFactor || factor > kGreatestFactor) return false;
  factor_ = factor;
  ResizeSource();
  return true;
}

void Layout::SetupSplit(SplitMode mode, int size) {
  const Axis axis = AxisOf(mode);
  split_ = mode;
  window_ = FullText;
  source_ = {};
  if (LiesBehindBoundary(mode)) {
    window_[axis].from = kScreenCells[axis] - size;
    source_[axis].from = size / factor_;
  } else {
    window_[axis].to = size;
  }
  ResizeSource();
}

void Layout::Unsplit() {
  split_ = SplitMode::kWhole;
  window_ = FullText;
  ResizeSource();
}

void Layout::MoveBoundary(int direction) {
  const Axis axis = AxisOf(split_);
  const bool behind = LiesBehindBoundary(split_);
  int& boundary = behind ? window_[axis].from : window_[axis].to;
  // At least one cell must remain on each side of the boundary.
  if (boundary + direction < 1 || boundary + direction >= kScreenCells[axis]) return;
  boundary += direction;
  // The view moves as far as the window's first edge does, so the enlarged text stands still on
  // the screen, except where the view stops at 0.
  if (behind) view_[axis] = std::max(view_[axis] + direction * kCellPixels[axis], 0);

  const int first_plain_cell = view_[axis] / kCellPixels[axis];
  // With factor 2, a view at plain cell 5 and a window of 30, the source runs from 2 to 18, cut
  // cells included.
  source_[axis] = {first_plain_cell / factor_,
                   CellsToCover(first_plain_cell + window_[axis].Size(), factor_)};
}

void Layout::ResizeSource() {
  for (const Axis axis : kAxes) {
    const Span resized = {0, CellsToCover(window_[axis].Size(), factor_)};
    source_[axis] = resized.Moved(source_[axis].from, kScreenCells[axis]);
  }
  UpdateView();
}

void Layout::MoveSource(Axis axis, int distance) {
  source_[axis] = source_[axis].Moved(distance, kScreenCells[axis]);
  UpdateView();
}

int Layout::WholeCells(Axis axis) const {
  // Stays at 1 even if the only cell is cut, so that tracking always has a cell to aim at.
  return std::max(source_[axis].Size() - HasCutCell(axis), 1);
}

void Layout::TrackCursor(Point cursor, bool centering) {
  for (const Axis axis : kAxes) MoveSource(axis, TrackingDistance(axis, cursor[axis], centering));
}

int Layout::TrackingDistance(Axis axis, int cursor, bool centering) const {
  const Span source = source_[axis];
  const int half = (source.Size() - HasCutCell(axis)) / 2;
  if (centering) return cursor - (source.from + half);

  // At the far edge of the text it is the first cell that is cut.
  const int first = source.to == kScreenCells[axis] ? source.to - WholeCells(axis) : source.from;
  const int last = first + WholeCells(axis) - 1;
  // A cursor that leaves the whole cells is brought to the middle, not just to the edge. With
  // first 20, last 30 and half 5, a cursor at 18 gives -7 and one at 32 gives 7; both then stand 5
  // cells into the source.
  if (cursor < first) return cursor - first - half;
  return cursor > last ? cursor - last + half : 0;
}

// The last cell of the text is never cut: once the source reaches it, it lines up with the edge.
void Layout::UpdateView() {
  for (const Axis axis : kAxes) {
    const Span source = source_[axis];
    const bool at_far_edge = source.to == kScreenCells[axis];
    // With factor 3, a window of 40 and a source from 66 to 80, the view starts at 240 - 40 = 200
    // plain cells. Counting from the source's start would give 198 and cut the last cell.
    const int plain_cells =
        at_far_edge ? source.to * factor_ - window_[axis].Size() : source.from * factor_;
    view_[axis] = plain_cells * kCellPixels[axis];
  }
}

}  // namespace magnifier
