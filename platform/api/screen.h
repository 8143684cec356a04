// The 80 x 25 text screen. Columns and rows count from 1. Writing a cell costs next to nothing,
// and the user sees it without further ado.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;

// Background * 16 + foreground; bit 7 is a bright background, not blinking.
using Attribute = std::uint8_t;
inline constexpr Attribute kPlainAttribute = 0x07;

struct Cell {
  char character = ' ';
  Attribute attribute = kPlainAttribute;
  bool operator==(const Cell&) const = default;
};

struct Position {
  int column = 1;
  int row = 1;
  bool operator==(const Position&) const = default;
};

constexpr bool IsOnScreen(Position at) {
  return at.column >= 1 && at.column <= kScreenColumns && at.row >= 1 && at.row <= kScreenRows;
}

enum class CursorShape : std::uint8_t { kHidden, kUnderline, kHalfBlock, kBlock };

class Screen {
 public:
  virtual ~Screen() = default;

  // Outside the screen there are plain blanks, and nothing is written.
  virtual Cell At(Position at) const = 0;
  virtual void Put(Position at, Cell cell) = 0;

  // The cursor may stand off the screen. Writing cells does not move it.
  virtual Position Cursor() const = 0;
  virtual void MoveCursor(Position to) = 0;
  virtual CursorShape Shape() const = 0;
  virtual void SetCursorShape(CursorShape shape) = 0;

  // One row of glyphs, clipped.
  void PutText(Position at, std::string_view text, Attribute attribute);
  void SetAttribute(Position at, Attribute attribute);
  // Both corners are included.
  void Fill(Position top_left, Position bottom_right, Cell cell);
  // Also takes the cursor home.
  void Clear(Attribute attribute = kPlainAttribute);
  // Writes at the cursor and moves it: wraps at the right edge, scrolls at the bottom, and obeys
  // CR, LF, Backspace and Tab. A cursor below the screen stands at the start of the line to come,
  // for which the screen scrolls first. Unlike Process::Print it is never redirected.
  void Teletype(std::string_view text, Attribute attribute = kPlainAttribute);
};

}  // namespace platform
