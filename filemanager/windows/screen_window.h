// A framed window with a shadow and a centred title, as the file manager and the editor draw it.
// Screen cells, and the lines and columns of the text inside, count from 1. What falls outside the
// screen is not drawn.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/api/screen.h"

namespace windows {

struct FrameCharacters {
  char top_left, top_right, bottom_left, bottom_right;
  char top, left, bottom, right;
};

inline constexpr FrameCharacters kDoubleFrame{0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA, 0xCD, 0xBA};
// Single lines above and on the left, double ones below and on the right.
inline constexpr FrameCharacters kRaisedFrame{0xDA, 0xB7, 0xD4, 0xBC, 0xC4, 0xB3, 0xCD, 0xBA};

inline constexpr std::size_t kMaxTitleLength = 60;

struct ScreenWindow {
  // The screen cell that shows a column of a line of the text.
  platform::Position CellOf(int column, int line) const {
    return {Left + column - ScrollColumn - 1, Top + line - TopLine};
  }
  std::string_view ShortTitle() const { return std::string_view(Title).substr(0, kMaxTitleLength); }

  platform::Attribute CursorAttr = platform::kPlainAttribute;
  platform::Attribute MarkAttr = platform::kPlainAttribute;
  platform::Attribute WindowAttr = platform::kPlainAttribute;
  platform::Attribute ShadowAttr = platform::kPlainAttribute;
  FrameCharacters Frame = kRaisedFrame;
  std::string Title;

  // The interior; the frame lies around it.
  int Left = 2;
  int Top = 2;
  int Width = 1;
  int Height = 1;

  // The line in the first row, and the number of columns hidden on the left.
  int TopLine = 1;
  int ScrollColumn = 0;

  // Kept by the WindowStack.
  bool IsOpen = false;
  int SaveSlot = 0;
};

// The frame, the empty interior, the shadow and the title.
void DrawWindow(platform::Screen& screen, const ScreenWindow& window);
// Changes the title without speaking it; an open window shows it at once.
void SetFrameTitle(platform::Screen& screen, ScreenWindow& window, std::string_view title);

// The empty screen with which a program starts, and the one that it leaves behind.
void InitScreen(platform::Screen& screen, platform::CursorShape cursor);
void RestoreScreen(platform::Screen& screen);

}  // namespace windows
