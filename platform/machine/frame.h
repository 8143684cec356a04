// What the user sees at one moment.
#pragma once

#include <array>

#include "platform/api/screen.h"

namespace platform {

// Plain bytes, since it lies in memory that the host shares with the programs.
struct Frame {
  constexpr Cell& At(Position at) { return cells[IndexOf(at)]; }
  constexpr const Cell& At(Position at) const { return cells[IndexOf(at)]; }
  static constexpr int IndexOf(Position at) {
    return (at.row - 1) * kScreenColumns + at.column - 1;
  }
  bool operator==(const Frame&) const = default;

  std::array<Cell, kScreenColumns * kScreenRows> cells;
  Position cursor;  // May be off the screen.
  CursorShape cursor_shape = CursorShape::kUnderline;
};

}  // namespace platform
