/*
 * Builds text, rectangle and teletype output on the cell and cursor calls that a subclass
 * supplies, and keeps no state of its own. Cells are changed through Put, which ignores places off
 * the screen. Only Clear and Teletype move the cursor.
 */
#include "platform/api/screen.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int kTabWidth = 8;

void ScrollUp(Screen& screen, Attribute attribute) {
  // Goes from the top down, so that each row is copied before it is overwritten.
  for (int row = 1; row < kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      screen.Put({column, row}, screen.At({column, row + 1}));
    }
  }
  screen.Fill({1, kScreenRows}, {kScreenColumns, kScreenRows}, {' ', attribute});
}

}  // namespace

void Screen::PutText(Position at, std::string_view text, Attribute attribute) {
  for (const char c : text) Put({at.column++, at.row}, {c, attribute});
}

void Screen::SetAttribute(Position at, Attribute attribute) {
  Put(at, {At(at).character, attribute});
}

void Screen::Fill(Position top_left, Position bottom_right, Cell cell) {
  // Clipping the corners first bounds the loops to the screen; corners in reverse order write
  // nothing.
  const int right = std::min(bottom_right.column, kScreenColumns);
  const int bottom = std::min(bottom_right.row, kScreenRows);
  for (int row = std::max(top_left.row, 1); row <= bottom; ++row) {
    for (int column = std::max(top_left.column, 1); column <= right; ++column) {
      Put({column, row}, cell);
    }
  }
}

void Screen::Clear(Attribute attribute) {
  Fill({1, 1}, {kScreenColumns, kScreenRows}, {' ', attribute});
  MoveCursor({1, 1});
}

void Screen::Teletype(std::string_view text, Attribute attribute) {
  if (!text.empty() && Cursor().row > kScreenRows) {
    ScrollUp(*this, attribute);
    MoveCursor({1, kScreenRows});
  }
  Position at = {std::clamp(Cursor().column, 1, kScreenColumns),
                 std::clamp(Cursor().row, 1, kScreenRows)};
  for (const char c : text) {
    switch (c) {
      case '\a': break;
      case '\r': at.column = 1; break;
      case '\n': ++at.row; break;
      case '\b': at.column = std::max(at.column - 1, 1); break;
      // Tab stops are columns 1, 9, 17 and so on: column 3 gains 8 - 2 and lands on 9, while 73 to
      // 80 give 81 and wrap.
      case '\t': at.column += kTabWidth - (at.column - 1) % kTabWidth; break;
      default: Put({at.column++, at.row}, {c, attribute});
    }
    // Wraps as soon as column 80 is filled, not when the next character comes.
    if (at.column > kScreenColumns) at = {1, at.row + 1};
    if (at.row > kScreenRows) {
      ScrollUp(*this, attribute);
      at.row = kScreenRows;
    }
  }
  MoveCursor(at);
}

}  // namespace platform
