/*
 * Puts texts, frames and the clock on the platform's screen, and copies the whole screen out and
 * back in. Columns and rows count from 1. A copy holds characters and attributes but not the
 * cursor, so whoever covers the screen has to see to the cursor as well.
 */
#include "viewer/ui/display.h"

#include "base/text.h"
#include "viewer/text/numbers.h"

namespace viewer {
namespace {

using platform::kScreenColumns;
using platform::kScreenRows;

constexpr Position kClockPlace{70, 2};
constexpr Attribute kShadow = 0x00;
constexpr int kShadowWidth = 2;

Position PlaceOfCell(std::size_t cell) {
  // Cell 0 is column 1 of row 1, and cell kScreenColumns is column 1 of row 2.
  return {static_cast<int>(cell % kScreenColumns) + 1, static_cast<int>(cell / kScreenColumns) + 1};
}

}  // namespace

void Display::WriteAt(Position at, std::string_view text, Attribute attribute) {
  // As columns count from 1, a text whose last character falls in the last column still passes.
  if (at.column + std::ssize(text) <= kScreenColumns + 1) screen_.PutText(at, text, attribute);
}

void Display::WriteField(Position at, std::string_view text, int width, Attribute attribute) {
  // The padding wipes out what a longer text has left in the field.
  WriteAt(at, base::PadRight(text.substr(0, width), width), attribute);
}

void Display::WriteTitle(const Rect& frame, std::string_view title, Attribute attribute) {
  title = title.substr(0, frame.InnerWidth() - 2);
  // The width of the whole frame less the title. In a frame from column 5 to 76, a title of 10
  // characters leaves 70 + 2 - 10 = 62, so it starts at 5 + 31 = 36.
  const int spare = frame.InnerWidth() + 2 - static_cast<int>(title.size());
  WriteAt({frame.x1 + spare / 2, frame.y1}, title, attribute);
}

void Display::ClearArea(const Rect& area, Attribute attribute) {
  screen_.Fill({area.x1, area.y1}, {area.x2, area.y2}, {' ', attribute});
}

void Display::DrawFrame(const Rect& frame, Attribute attribute, const FrameChars& chars) {
  const auto [x1, y1, x2, y2] = frame;
  const std::string line(frame.InnerWidth(), chars.horizontal);
  screen_.PutText({x1, y1}, chars.top_left + line + chars.top_right, attribute);
  screen_.PutText({x1, y2}, chars.bottom_left + line + chars.bottom_right, attribute);
  for (const int x : {x1, x2}) screen_.Fill({x, y1 + 1}, {x, y2 - 1}, {chars.vertical, attribute});
  // A frame that touches the right or the bottom edge, as kWholeScreen does, gets no shadow.
  if (x2 < kScreenColumns && y2 < kScreenRows) DrawShadow(frame);
}

void Display::DrawShadow(const Rect& frame) {
  for (int y = frame.y1 + 1; y <= frame.y2 + 1; ++y) {
    // Beside the frame the shadow takes the two columns to its right; the row below starts two
    // columns in. Only attributes change, the characters stay.
    const int first = y > frame.y2 ? frame.x1 + kShadowWidth : frame.x2 + 1;
    for (int x = first; x <= frame.x2 + kShadowWidth; ++x) screen_.SetAttribute({x, y}, kShadow);
  }
}

void Display::DrawBox(const Rect& frame) {
  ClearArea(frame);
  DrawFrame(frame);
}

void Display::ShowClock() {
  if (!settings_.Clock) return;
  const platform::DateTime now = clock_.LocalTime();
  WriteAt(kClockPlace, ' ' + FormatTime(now.hour, now.minute, now.second) + ' ', Colours().Time);
}

void Display::ShowCursor(bool shown) {
  screen_.SetCursorShape(shown ? platform::CursorShape::kUnderline
                               : platform::CursorShape::kHidden);
}

ScreenCopy Display::Copy() const {
  ScreenCopy copy;
  for (std::size_t cell = 0; cell < kScreenCopySize / 2; ++cell) {
    const auto [character, attribute] = screen_.At(PlaceOfCell(cell));
    // Cell n takes bytes 2n and 2n + 1, the order PutBack reads them in.
    copy += {character, static_cast<char>(attribute)};
  }
  return copy;
}

void Display::PutBack(std::string_view copy) {
  // A shorter copy restores just the first cells.
  for (std::size_t cell = 0; cell < copy.size() / 2; ++cell) {
    screen_.Put(PlaceOfCell(cell), {copy[2 * cell], static_cast<Attribute>(copy[2 * cell + 1])});
  }
}

}  // namespace viewer
