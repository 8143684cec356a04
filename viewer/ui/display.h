// Drawing on the screen in the viewer's colours: texts, frames, the clock and the cursor.
#pragma once

#include <string>
#include <string_view>

#include "base/code_page.h"
#include "platform/api/clock.h"
#include "platform/api/screen.h"
#include "viewer/settings/viewer_settings.h"

namespace viewer {

using platform::Attribute;
using platform::Position;

// A frame lies on the rectangle's own edge.
struct Rect {
  constexpr int InnerWidth() const { return x2 - x1 - 1; }
  constexpr int InnerHeight() const { return y2 - y1 - 1; }

  int x1, y1, x2, y2;
};

inline constexpr Rect kWholeScreen{1, 1, platform::kScreenColumns, platform::kScreenRows};

struct FrameChars {
  char top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

inline constexpr FrameChars kDoubleFrame{U'╔'_cp, U'╗'_cp, U'╚'_cp, U'╝'_cp, U'═'_cp, U'║'_cp};
inline constexpr FrameChars kSingleFrame{U'┌'_cp, U'┐'_cp, U'└'_cp, U'┘'_cp, U'─'_cp, U'│'_cp};

// The character and the attribute of every cell, row by row.
using ScreenCopy = std::string;
inline constexpr std::size_t kScreenCopySize = 2 * platform::kScreenColumns * platform::kScreenRows;

class Display {
 public:
  Display(platform::Screen& screen, const platform::Clock& clock, const ViewerSettings& settings)
      : screen_(screen), clock_(clock), settings_(settings) {}

  const ColourTable& Colours() const { return settings_.Colours; }

  // A text that would pass the right edge is not written at all.
  void WriteAt(Position at, std::string_view text, Attribute attribute);
  // Cut or padded to `width`.
  void WriteField(Position at, std::string_view text, int width, Attribute attribute);
  // Centred on the top line of a frame.
  void WriteTitle(const Rect& frame, std::string_view title, Attribute attribute);

  void ClearArea(const Rect& area) { ClearArea(area, Colours().Text); }
  void ClearArea(const Rect& area, Attribute attribute);
  // With a shadow; the inside is left as it is.
  void DrawFrame(const Rect& frame) { DrawFrame(frame, Colours().Frame); }
  void DrawFrame(const Rect& frame, Attribute attribute, const FrameChars& chars = kDoubleFrame);
  // An empty frame.
  void DrawBox(const Rect& frame);

  void ShowClock();

  Position Cursor() const { return screen_.Cursor(); }
  void MoveCursor(Position to) { screen_.MoveCursor(to); }
  void ShowCursor(bool shown);
  // As the Cursor setting says.
  void ShowCursorIfWanted() { ShowCursor(settings_.Cursor); }

  ScreenCopy Copy() const;
  void PutBack(std::string_view copy);

 private:
  void DrawShadow(const Rect& frame);

  platform::Screen& screen_;
  const platform::Clock& clock_;
  const ViewerSettings& settings_;
};

}  // namespace viewer
