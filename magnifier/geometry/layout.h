// Where the zoom window lies on the screen, and which part of the text it shows. Around it the
// text shows at its normal size and place.
#pragma once

#include "magnifier/geometry/rect.h"

namespace magnifier {

inline constexpr int kLeastFactor = 2;
inline constexpr int kGreatestFactor = 8;

// The side that the zoom window takes.
enum class SplitMode { kWhole, kRight, kLeft, kTop, kBottom };

constexpr Axis AxisOf(SplitMode mode) {
  return mode == SplitMode::kTop || mode == SplitMode::kBottom ? Axis::kDown : Axis::kAcross;
}

class Layout {
 public:
  int Factor() const { return factor_; }
  SplitMode Split() const { return split_; }
  // In screen cells.
  const Rect& WindowText() const { return window_; }
  // The text cells that are shown, a cut one at the edge included.
  const Rect& Source() const { return source_; }
  // The pixel of the enlarged text that stands in the window's first corner.
  Point View() const { return view_; }

  // False when that changes nothing: it is the present factor, or there is no such.
  bool SetFactor(int factor);
  // `size` is the window's width or height in screen cells.
  void SetupSplit(SplitMode mode, int size);
  void Unsplit();
  // Moves the boundary of a split by one cell, while the enlarged text stands still.
  void MoveBoundary(int direction);
  // Keeps the source's first corner if it can, and gives it the size that fills the window.
  void ResizeSource();

  // As far as the edges of the text allow.
  void MoveSource(Axis axis, int distance);
  // How many cells of the source are shown whole, but at least one.
  int WholeCells(Axis axis) const;
  void TrackCursor(Point cursor, bool centering);

  bool operator==(const Layout&) const = default;

 private:
  bool HasCutCell(Axis axis) const { return window_[axis].Size() % factor_ != 0; }
  int TrackingDistance(Axis axis, int cursor, bool centering) const;
  void UpdateView();

  int factor_ = kLeastFactor;
  SplitMode split_ = SplitMode::kWhole;
  Rect window_ = FullText;
  Rect source_ = {{0, CellsToCover(kScreenCells.x, factor_)},
                  {0, CellsToCover(kScreenCells.y, factor_)}};
  Point view_;
};

}  // namespace magnifier
