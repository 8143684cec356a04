// The part of the text that a review is at. It is one column wider than the screen, for the column
// that slides in, and so may reach one column past the text.
#pragma once

#include "magnifier/drawing/scene.h"
#include "magnifier/keys/scan.h"

namespace magnifier {

// A block as high as the screen, or one line in its middle.
enum class ReviewKind { kScreen, kLine };

class ReadingPosition {
 public:
  ReadingPosition(ReviewKind kind, int factor);

  bool AtLineStart() const { return cells_.x.from == 0; }
  bool AtLineEnd() const { return cells_.x.to > kScreenCells.x; }
  bool OnLastLine() const { return cells_.y.to == kScreenCells.y; }

  // False when it cannot go that way.
  bool Move(Motion motion);
  void StartNextLine();

  // `slide` is how far the text has gone on towards the next column, from 0 up to 1.
  ReviewBand Band(double slide) const;

 private:
  bool MoveAcross(Motion motion);
  bool MoveDown(Motion motion);

  ReviewKind kind_;
  Point cell_pixels_;
  Rect cells_;
  int offset_ = 0;  // The first pixel row of the enlarged text that shows.
};

}  // namespace magnifier
