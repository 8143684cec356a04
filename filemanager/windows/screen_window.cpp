/*
 * Draws a framed window with a centred title and a shadow directly into the screen cells. Nothing
 * beneath is saved here, so whoever wants the old cells back must copy them before drawing. Left
 * and Top name the first cell inside the frame; the frame itself lies one cell further out, from
 * Left - 1 to Left + Width.
 */
#include "filemanager/windows/screen_window.h"

#include <algorithm>

namespace windows {
namespace {

using platform::Screen;

constexpr int kShadowWidth = 2;
// The two rows below this one belong to the programs' status lines.
constexpr int kLastRowCastingShadow = platform::kScreenRows - 2;

void DrawRow(Screen& screen, const ScreenWindow& window, int row, char left, char middle,
             char right) {
  // A negative width would turn into a huge string length, so it counts as 0 and the two side
  // characters meet.
  const std::string cells = left + std::string(std::max(window.Width, 0), middle) + right;
  screen.PutText({window.Left - 1, row}, cells, window.WindowAttr);
}

void DrawTopEdge(Screen& screen, const ScreenWindow& window) {
  const FrameCharacters& frame = window.Frame;
  DrawRow(screen, window, window.Top - 1, frame.top_left, frame.top, frame.top_right);

  // One line character is kept at each end of the title. With Width 10 and a title of 3, room is
  // 8, margin is 2, and the text starts at Left + 3.
  const int room = std::max(window.Width - 2, 0);
  const std::string_view title = window.ShortTitle().substr(0, room);
  const int margin = (room - static_cast<int>(title.size())) / 2;
  screen.PutText({window.Left + margin + 1, window.Top - 1}, title, window.WindowAttr);
}

void DrawShadow(Screen& screen, const ScreenWindow& window) {
  const int right = window.Left + window.Width;
  const int bottom = window.Top + window.Height;
  const auto shade = [&](int row, int first_column) {
    for (int column = first_column; column <= right + kShadowWidth; ++column) {
      // Only the colour changes, so the text under the shadow stays readable.
      screen.SetAttribute({column, row}, window.ShadowAttr);
    }
  };
  for (int row = window.Top; row <= bottom; ++row) shade(row, right + 1);
  // The bottom shadow starts at Left + 1, two columns in from the frame's corner, and meets the
  // side shadow at the right.
  if (bottom <= kLastRowCastingShadow) shade(bottom + 1, window.Left - 1 + kShadowWidth);
}

}  // namespace

void DrawWindow(Screen& screen, const ScreenWindow& window) {
  const FrameCharacters& frame = window.Frame;
  const int bottom = window.Top + window.Height;
  DrawTopEdge(screen, window);
  for (int row = window.Top; row < bottom; ++row) {
    DrawRow(screen, window, row, frame.left, ' ', frame.right);
  }
  DrawRow(screen, window, bottom, frame.bottom_left, frame.bottom, frame.bottom_right);
  DrawShadow(screen, window);
}

void SetFrameTitle(Screen& screen, ScreenWindow& window, std::string_view title) {
  window.Title = title.substr(0, kMaxTitleLength);
  // The whole edge is redrawn, so a shorter title leaves nothing of a longer one. A closed window
  // just keeps the title for its next drawing.
  if (window.IsOpen) DrawTopEdge(screen, window);
}

void InitScreen(Screen& screen, platform::CursorShape cursor) {
  screen.Clear();
  screen.SetCursorShape(cursor);
}

void RestoreScreen(Screen& screen) { InitScreen(screen, platform::CursorShape::kUnderline); }

}  // namespace windows
