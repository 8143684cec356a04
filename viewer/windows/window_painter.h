// Draws the document windows. The current line is always the top one.
#pragma once

#include "viewer/document/memory_gauge.h"
#include "viewer/windows/window_slots.h"

namespace viewer {

class WindowPainter {
 public:
  WindowPainter(Display& display, WindowSlots& slots, const MemoryGauge& memory,
                const ViewerSettings& settings)
      : display_(display), slots_(slots), memory_(memory), settings_(settings) {}

  // The whole screen: the current window or an empty frame, its number, its flags and the cursor.
  void DrawScreen();
  // The menu row, the frame, the lines and the status line.
  void DrawWindow(const DocWindow& window);
  // The same in the frame of a window that is being moved.
  void DrawMovingWindow(const DocWindow& window);

 private:
  void Draw(const DocWindow& window, Attribute frame_colour, const FrameChars& frame);
  void DrawLines(const DocWindow& window, int first_row);
  void DrawFieldHeader(const DocWindow& window, const DbfTable& table, Attribute frame_colour);
  void DrawStatusLine(const DocWindow& window);
  std::string CodePageLabel() const;

  Display& display_;
  WindowSlots& slots_;
  const MemoryGauge& memory_;
  const ViewerSettings& settings_;
};

}  // namespace viewer
