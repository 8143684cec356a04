// Turns frames into the output that makes a terminal show them, writing only what has changed.
#pragma once

#include <optional>
#include <string>

#include "platform/machine/frame.h"

namespace platform {

struct TerminalSize {
  int columns = kScreenColumns;
  int rows = kScreenRows;
};

// A terminal that is too small shows the top left of the screen, moved down as far as it takes to
// keep the cursor's row in view: many have only 24 rows.
class FrameRenderer {
 public:
  // The first frame is drawn in full, over whatever the terminal showed.
  explicit FrameRenderer(TerminalSize size) : size_(size) {}

  std::string Render(const Frame& frame);

  // The cell that is shown at a place of the terminal, or the nearest one.
  Position CellAt(Position in_terminal) const;

 private:
  void FollowCursor(const Frame& frame);
  std::string ChangedCells(const Frame& frame) const;
  std::string Cursor(const Frame& frame) const;
  std::string MoveTo(Position cell) const;
  Position LastInView() const;

  TerminalSize size_;
  int rows_above_view_ = 0;
  std::optional<Frame> shown_;
};

}  // namespace platform
