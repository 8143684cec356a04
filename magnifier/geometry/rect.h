// Ranges of cells or pixels. Everything in the magnifier counts from 0, and an end is not included.
// What holds for columns holds for rows, so its rules are written once, for an axis.
#pragma once

#include <algorithm>

#include "platform/api/picture.h"

namespace magnifier {

enum class Axis { kAcross, kDown };
inline constexpr Axis kAxes[] = {Axis::kAcross, Axis::kDown};

template <typename T>
struct PerAxis {
  constexpr T& operator[](Axis axis) { return axis == Axis::kAcross ? x : y; }
  constexpr const T& operator[](Axis axis) const { return axis == Axis::kAcross ? x : y; }
  bool operator==(const PerAxis&) const = default;

  T x{};
  T y{};
};

struct Span {
  constexpr int Size() const { return to - from; }
  // As far as it goes between 0 and `limit`.
  constexpr Span Moved(int distance, int limit) const {
    const int start = std::clamp(from + distance, 0, limit - Size());
    return {start, start + Size()};
  }
  bool operator==(const Span&) const = default;

  int from = 0;
  int to = 0;
};

using Point = PerAxis<int>;
using Rect = PerAxis<Span>;

inline constexpr Point kScreenCells = {platform::kScreenColumns, platform::kScreenRows};
inline constexpr Point kCellPixels = {platform::kCellWidth, platform::kCellHeight};
inline constexpr Rect FullText = {{0, kScreenCells.x}, {0, kScreenCells.y}};

constexpr Rect PixelsOf(Rect cells) {
  return {{cells.x.from * kCellPixels.x, cells.x.to * kCellPixels.x},
          {cells.y.from * kCellPixels.y, cells.y.to * kCellPixels.y}};
}

inline constexpr Rect FullPixels = PixelsOf(FullText);

// How many enlarged cells it takes to cover so many plain ones.
constexpr int CellsToCover(int plain_cells, int factor) { return (plain_cells - 1) / factor + 1; }

}  // namespace magnifier
