// The screen as pixels in the 16 text colours. Pixels count from 0.
#pragma once

#include <array>
#include <cstdint>

#include "platform/api/font.h"
#include "platform/api/screen.h"

namespace platform {

inline constexpr int kPictureWidth = kScreenColumns * kCellWidth;
inline constexpr int kPictureHeight = kScreenRows * kCellHeight;

// 0 to 15, as in the two halves of an Attribute.
using Colour = std::uint8_t;

constexpr Colour ForegroundOf(Attribute attribute) { return attribute & 0x0F; }
constexpr Colour BackgroundOf(Attribute attribute) { return attribute >> 4; }

// 0xRRGGBB by colour.
inline constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Only the low four bits count, so that any bytes can be shown.
constexpr std::uint32_t RgbOf(Colour colour) { return kPalette[colour % kPalette.size()]; }

// The lines of its cell that a cursor covers: from `first` up to, but without, `end`.
struct CursorLines {
  int first = 0;
  int end = 0;
};

constexpr CursorLines LinesOf(CursorShape shape) {
  switch (shape) {
    case CursorShape::kUnderline: return {11, 13};
    case CursorShape::kHalfBlock: return {kCellHeight / 2, kCellHeight};
    case CursorShape::kBlock: return {0, kCellHeight};
    default: return {};
  }
}

struct Picture {
  constexpr Colour& At(int x, int y) { return pixels[y * kPictureWidth + x]; }
  constexpr const Colour& At(int x, int y) const { return pixels[y * kPictureWidth + x]; }
  bool operator==(const Picture&) const = default;

  std::array<Colour, kPictureWidth * kPictureHeight> pixels{};
};

}  // namespace platform
