/*
 * Builds the escape sequences that bring a terminal from one frame to the next. Render first moves
 * the view to the cursor's row, then writes the cells that differ from the remembered frame, and
 * places the cursor last. With no remembered frame it clears the terminal and writes the whole
 * view. Each output builds on the one before, so they must reach the terminal complete and in
 * order.
 */
#include "platform/host/terminal/frame_renderer.h"

#include <algorithm>

#include "base/code_page.h"
#include "platform/api/picture.h"

namespace platform {
namespace {

constexpr const char* kClear = "\x1B[0m\x1B[2J";
constexpr const char* kHideCursor = "\x1B[?25l";
constexpr const char* kShowUnderline = "\x1B[4 q\x1B[?25h";
constexpr const char* kShowBlock = "\x1B[2 q\x1B[?25h";

// The PC has blue in the lowest bit, a terminal red. Its bright colours lie 60 further on.
int TerminalColour(Colour colour) {
  constexpr int kOffsets[] = {0, 4, 2, 6, 1, 5, 3, 7, 60, 64, 62, 66, 61, 65, 63, 67};
  // Colour 1 gives 4, so 34 as a foreground; colour 14 gives 63, so 93.
  return kOffsets[colour];
}

std::string SetColours(Attribute attribute) {
  return "\x1B[" + std::to_string(30 + TerminalColour(ForegroundOf(attribute))) + ';' +
         std::to_string(40 + TerminalColour(BackgroundOf(attribute))) + 'm';
}

}  // namespace

std::string FrameRenderer::Render(const Frame& frame) {
  if (shown_ == frame) return {};
  FollowCursor(frame);
  std::string output = kHideCursor;
  // Asked only after FollowCursor, which forgets the shown frame when the view moves.
  if (!shown_) output += kClear;
  output += ChangedCells(frame) + Cursor(frame);
  shown_ = frame;
  return output;
}

Position FrameRenderer::CellAt(Position in_terminal) const {
  // The row is limited before it is shifted: with 1 row above the view, terminal row 30 becomes 24
  // and then screen row 25.
  return {std::clamp(in_terminal.column, 1, kScreenColumns),
          std::clamp(in_terminal.row, 1, kScreenRows - rows_above_view_) + rows_above_view_};
}

void FrameRenderer::FollowCursor(const Frame& frame) {
  if (!IsOnScreen(frame.cursor)) return;
  const int row = frame.cursor.row;
  // The smallest move that shows the row. With 24 rows and the cursor on 25 the range is 1 to 24,
  // so 0 becomes 1; back on row 1 it is -23 to 0, so 1 becomes 0. The terminal needs at least one
  // row, or the bounds would cross.
  const int above = std::clamp(rows_above_view_, row - size_.rows, row - 1);
  if (above != rows_above_view_) shown_.reset();
  rows_above_view_ = above;
}

std::string FrameRenderer::ChangedCells(const Frame& frame) const {
  std::string output;
  // Where the terminal will write next, and in which colours. Both start unknown, so the first
  // changed cell sets them.
  std::optional<Position> pen;
  std::optional<Attribute> colours;
  const Position last = LastInView();
  for (int row = rows_above_view_ + 1; row <= last.row; ++row) {
    for (int column = 1; column <= last.column; ++column) {
      const Position at{column, row};
      const Cell cell = frame.At(at);
      if (shown_ && shown_->At(at) == cell) continue;
      if (pen != at) output += MoveTo(at);
      if (colours != cell.attribute) output += SetColours(cell.attribute);
      base::AppendUtf8(output, base::Glyph(cell.character));
      // After the last column this matches no cell, so a new row begins with a move.
      pen = Position{column + 1, row};
      colours = cell.attribute;
    }
  }
  return output;
}

// Even a hidden cursor is put in its place: braille displays and magnifiers follow it.
std::string FrameRenderer::Cursor(const Frame& frame) const {
  // Render has already hidden the cursor, so one that is out of view stays hidden.
  if (!IsOnScreen(frame.cursor) || frame.cursor.column > size_.columns) return {};
  switch (frame.cursor_shape) {
    case CursorShape::kHidden: return MoveTo(frame.cursor);
    case CursorShape::kUnderline: return MoveTo(frame.cursor) + kShowUnderline;
    default: return MoveTo(frame.cursor) + kShowBlock;
  }
}

std::string FrameRenderer::MoveTo(Position cell) const {
  return "\x1B[" + std::to_string(cell.row - rows_above_view_) + ';' + std::to_string(cell.column) +
         'H';
}

Position FrameRenderer::LastInView() const {
  return {std::min(size_.columns, kScreenColumns),
          std::min(rows_above_view_ + size_.rows, kScreenRows)};
}

}  // namespace platform
