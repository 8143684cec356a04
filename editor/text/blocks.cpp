/*
 * Marks, copies, moves, deletes and pastes a block, which is either a stream from one character to
 * another or a rectangle of columns. The LineStore holds the state: `block` has the first and last
 * line and the kind, and a Mark on each line has its first and last column, both included. A block
 * is copied into a buffer, itself a LineStore, and InsertBuffer puts that in at the cursor; a move
 * deletes the block in between. Pasting and moving work on a copy of the text, which replaces the
 * text only after the last step has succeeded.
 */
#include "editor/text/blocks.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/text.h"

namespace editor {
namespace {

constexpr int kFillerLineBlanks = 19;

// A range that ends before it begins clears nothing, and the callers count on that.
void ClearMarks(LineStore& text, int first, int last) {
  for (int line = std::max(first, 1); line <= last; ++line) text.SetMark(line, {});
}

// The columns that the block takes of one of its lines. Between its two ends a stream takes
// everything, whatever has happened to the marks there.
Mark ColumnsOf(const LineStore& text, int line) {
  Mark mark = text.MarkOf(line);
  if (!text.block.stream) return mark;
  // A block of one line meets neither condition, so both ends of its mark count.
  if (line > text.block.start) mark.first = 1;
  if (line < text.block.end) mark.last = Length(text.LineText(line));
  return mark;
}

// Brings the block's lines into their closed form, so that joining them keeps words apart.
bool PrepareBlock(LineStore& text) {
  const Block& block = text.block;
  // Lines deleted since the marking can leave the block reaching past the end of the text.
  if (!block.Exists() || block.end > text.Count() || !text.MarkOf(block.start).IsSet()) {
    return false;
  }
  text.SetCurrentLine(text.cursor.line);
  for (int line = block.start; line <= block.end; ++line) text.SetCurrentLine(line);
  // The loop leaves the block's last line current, so the cursor's line has to be made current
  // again.
  text.SetCurrentLine(text.cursor.line);
  return true;
}

std::string_view Marked(std::string_view line, Mark mark) {
  // A rectangle can lie wholly to the right of a short line, where substr would throw. If it lies
  // there in part, substr gives the shorter piece.
  if (mark.Width() == 0 || mark.first > Length(line)) return {};
  return line.substr(mark.first - 1, mark.Width());
}

// Lines that would grow too long stay apart.
bool JoinLines(LineStore& text, int line) {
  std::string joined = std::string(text.LineText(line)).append(text.LineText(line + 1));
  if (Length(joined) >= kMaxLineLength) return false;
  // The upper line is the one deleted, and its mark would go with it.
  const Mark mark = text.MarkOf(line);
  text.DeleteLines(line, 1);
  text.SetText(line, joined);
  text.SetMark(line, mark);
  return true;
}

bool HasRoomFor(const LineStore& text, const LineStore& buffer) {
  // Strictly less, because a stream of n lines can add n + 1: when neither the text before the
  // cursor nor the text after it fits beside the block, each of them needs a line of its own.
  return text.Count() + buffer.Count() < text.Limits().lines &&
         text.StoredCharacters() + buffer.StoredCharacters() < text.Limits().characters;
}

void InsertStream(LineStore& text, const LineStore& buffer) {
  const auto [head_line, column] = text.cursor;
  // The cursor may stand beyond the end of its line, and padding makes the split at its column
  // possible.
  const std::string old = base::PadRight(text.CursorText(), column);
  std::string head = old.substr(0, column - 1);
  const std::string tail = old.substr(column - 1);
  int line = head_line;
  // Text before the cursor that is too long for the block's first line is left on its own line,
  // and the emptied head lets the block start at column 1.
  if (Length(head) + Length(buffer.LineText(1)) >= kMaxLineLength && !head.empty()) {
    text.InsertLine(line++, ClosedForm(std::exchange(head, {})));
  }
  text.block = {.start = line};
  // These lines go in above the cursor's line, which slides down and ends as the last one. Pasting
  // "ne/tw" at "si^x" inserts "sine" with its mark from column 3, then makes "twx" of the rest.
  for (int i = 1; i < buffer.Count(); ++i) {
    const int first = Length(head) + 1;
    const std::string whole = ClosedForm(std::exchange(head, {}).append(buffer.LineText(i)));
    text.InsertLine(line++, whole, {std::min(first, Length(whole)), Length(whole)});
  }

  std::string_view last = buffer.LineText(buffer.Count());
  // The closing blank would otherwise part the pasted text from the tail.
  if (last.ends_with(' ')) last.remove_suffix(1);
  const std::string inserted = head + std::string(last);
  const Mark mark{Length(head) + 1, Length(inserted)};
  // A block of whole lines ends in an empty piece. The tail then keeps its line however long it
  // is, and no blank line is put above it.
  if (Length(inserted) + Length(tail) < kMaxLineLength || inserted.empty()) {
    text.SetText(line, inserted + tail);
    text.SetMark(line, mark);
  } else {
    text.SetText(line, tail);
    text.SetMark(line, {});
    text.InsertLine(line, ClosedForm(inserted), mark);
  }
  text.block.end = line;
  text.cursor = {line, Length(inserted) + 1};
}

// False as soon as a line would lose text beyond the last column.
bool InsertRectangle(LineStore& text, const LineStore& buffer) {
  const auto [top, column] = text.cursor;
  text.block = {.start = top, .end = top + buffer.Count() - 1, .stream = false};
  for (int line = top; line <= text.block.end; ++line) {
    const std::string_view piece = buffer.LineText(line - top + 1);
    text.SetCurrentLine(line);
    std::string changed = base::PadRight(text.LineText(line), column - 1);
    // In overwrite mode the piece replaces as many characters as it has: "bc" at column 2 turns
    // "1234" into "1bc4".
    changed.replace(column - 1, text.insert ? 0 : piece.size(), piece);
    // Blanks may run over the edge, since losing them loses no text; the mark below is cut to fit.
    if (Length(base::TrimRight(changed)) > kMaxLineLength) return false;
    text.SetText(line, changed);
    text.SetMark(line, {column, std::min(column - 1 + Length(piece), kMaxLineLength)});
  }
  return true;
}

// Takes the marked columns out of one line, or blanks them; the cursor follows its character.
void CutColumns(LineStore& text, int line) {
  const Mark mark = ColumnsOf(text, line);
  std::string rest(text.LineText(line));
  // Measured on the text and not on the mark, which can reach beyond a short line.
  const std::size_t width = Marked(rest, mark).size();
  if (width > 0) rest.replace(mark.first - 1, width, text.insert ? 0 : width, ' ');
  text.SetText(line, rest);
  text.SetMark(line, {});
  int& column = text.cursor.column;
  if (text.insert && text.cursor.line == line && mark.IsSet() && column >= mark.first) {
    // On a stream's earlier lines everything from the mark on disappears, so the cursor falls back
    // to its start. Elsewhere it moves left by the width, but not past the start: with columns 1
    // to 5 cut, 8 becomes 3.
    column = line < text.block.end && text.block.stream
                 ? mark.first
                 : std::max(column - mark.Width(), mark.first);
  }
}

// Removes the lines that the cuts have emptied and joins what is left of the two ends.
void CloseGap(LineStore& text, const Block& block) {
  const std::string head(text.LineText(block.start));
  const bool keeps_end = !text.LineText(block.end).empty();
  const int first = head.empty() ? block.start : block.start + 1;
  // With text left in a block of one line the sum is -1, and nothing may be deleted.
  const int count = std::max((keeps_end ? block.end - 1 : block.end) - first + 1, 0);
  Place& cursor = text.cursor;
  if (cursor.line >= first + count) {
    cursor.line -= count;
  } else if (cursor.line >= first) {
    // The cursor's own line is going, so it moves to the end of what stays before the block.
    cursor = {block.start, Length(head) + 1};
  }
  text.DeleteLines(first, count);
  if (head.empty() || !keeps_end || block.start == block.end) return;

  text.SetText(block.start, head);
  if (!JoinLines(text, block.start)) return text.SetText(block.start, ClosedForm(head));
  // With "one " as the head, a cursor at column 3 of "five" goes to 3 + 4 = 7 of "one five".
  if (cursor.line == block.start + 1) cursor.column += Length(head);
  if (cursor.line > block.start) --cursor.line;
  if (text.Count() == 1) text.AppendLine(std::string(kFillerLineBlanks, ' '));
}

}  // namespace

void SpreadBlockMarks(LineStore& text, bool stream) {
  Block& block = text.block;
  if (!block.Exists()) return;
  const Mark columns{text.MarkOf(block.start).first, text.MarkOf(block.end).last};
  // In a stream over several lines the end may stand left of the beginning; in a rectangle or on
  // one line that leaves no columns, and the marks stay as they are.
  if (columns.last < columns.first && !(stream && block.end > block.start)) return;
  // Set before the loop, because ColumnsOf reads it.
  block.stream = stream;
  for (int line = block.start; line <= block.end; ++line) {
    text.SetMark(line, stream ? ColumnsOf(text, line) : columns);
  }
}

void MarkBlockBegin(LineStore& text) {
  const auto [line, column] = text.cursor;
  Block& block = text.block;
  text.SetCurrentLine(line);
  // Clears what lies above the new beginning; the lines below still belong to the block.
  if (block.start > 0) ClearMarks(text, block.start, std::min(block.end, line - 1));
  block.start = line;
  text.SetMark(line,
               {column, block.end == line ? text.MarkOf(line).last : Length(text.CursorText())});
  // A beginning below the old end takes the end along, which leaves a block of one line.
  block.end = std::max(block.end, line);
  SpreadBlockMarks(text, text.insert);
}

void MarkBlockEnd(LineStore& text) {
  const auto [line, column] = text.cursor;
  Block& block = text.block;
  text.SetCurrentLine(line);
  if (block.start > 0) ClearMarks(text, std::max(line + 1, block.start), block.end);
  const bool starts_here = block.start == line && column > 1;
  // The cursor's character stays outside. At column 1 the last column is 0, so the block ends with
  // the line above.
  text.SetMark(line, {starts_here ? text.MarkOf(line).first : 1, column - 1});
  if (block.start == 0 || block.start > line) block.start = line;
  block.end = line;
  SpreadBlockMarks(text, text.insert);
}

std::optional<LineStore> CopyBlockToBuffer(LineStore& text) {
  if (!PrepareBlock(text)) return std::nullopt;
  const Block& block = text.block;
  const int width = block.stream ? 0 : text.MarkOf(block.start).Width();
  LineStore buffer;
  for (int line = block.start; line <= block.end; ++line) {
    // The pieces of a rectangle are padded to one width, so that short lines overwrite with blanks
    // too. A stream has width 0 and is not padded.
    const std::string piece =
        base::PadRight(Marked(text.LineText(line), ColumnsOf(text, line)), width);
    buffer.InsertLine(buffer.Count() + 1, piece, {1, Length(piece)});
  }
  if (buffer.Count() == 1 && buffer.LineText(1).empty()) return std::nullopt;
  return buffer;
}

BlockResult InsertBuffer(LineStore& text, const LineStore& buffer) {
  if (buffer.Count() == 0) return BlockResult::kNoBlock;
  if (!HasRoomFor(text, buffer)) return BlockResult::kNoRoom;
  LineStore changed = text;
  changed.SetCurrentLine(changed.cursor.line);
  if (changed.block.start > 0) ClearMarks(changed, changed.block.start, changed.block.end);
  // Both must agree: a pocket filled in overwrite mode goes in as a rectangle even in insert mode.
  if (changed.insert && buffer.block.stream) {
    InsertStream(changed, buffer);
  } else if (!InsertRectangle(changed, buffer)) {
    return BlockResult::kNoRoom;
  }
  // The blanks that pad a rectangle's lines, and an indent that lands inside a line, take room too.
  if (changed.StoredCharacters() >= changed.Limits().characters) return BlockResult::kNoRoom;
  changed.NoteChange();
  text = std::move(changed);
  return BlockResult::kDone;
}

BlockResult CopyBlock(LineStore& text) {
  const std::optional<LineStore> buffer = CopyBlockToBuffer(text);
  return buffer ? InsertBuffer(text, *buffer) : BlockResult::kNoBlock;
}

BlockResult MoveBlock(LineStore& text) {
  const std::optional<LineStore> buffer = CopyBlockToBuffer(text);
  if (!buffer) return BlockResult::kNoBlock;
  // Measured with the block still in the text, so a move in a nearly full text is refused although
  // it would not grow.
  if (!HasRoomFor(text, *buffer)) return BlockResult::kNoRoom;
  LineStore changed = text;
  // Deleting also shifts the cursor in the copy, so it still marks the right place for the
  // insertion.
  BlockResult result = DeleteBlock(changed);
  if (result == BlockResult::kDone) result = InsertBuffer(changed, *buffer);
  if (result == BlockResult::kDone) text = std::move(changed);
  return result;
}

BlockResult DeleteBlock(LineStore& text) {
  if (!PrepareBlock(text) || ColumnsOf(text, text.block.start).Width() < 2) {
    return BlockResult::kNoBlock;
  }
  for (int line = text.block.start; line <= text.block.end; ++line) CutColumns(text, line);
  // The block is forgotten only after the cuts, which read it for their columns.
  const Block block = std::exchange(text.block, {});
  if (text.insert && block.stream) CloseGap(text, block);

  Place& cursor = text.cursor;
  cursor.line = std::min(cursor.line, text.Count());
  text.SetCurrentLine(cursor.line);
  cursor.column = std::min(cursor.column, Length(ClosedForm(text.CursorText())));
  text.NoteChange();
  return BlockResult::kDone;
}

BlockResult PutBlockInPocket(LineStore& text, LineStore& pocket) {
  std::optional<LineStore> buffer = CopyBlockToBuffer(text);
  if (!buffer) return BlockResult::kNoBlock;
  // Keeps the mode of the text it came from, which InsertBuffer later looks at.
  buffer->block = {.start = 1, .end = buffer->Count(), .stream = text.insert};
  buffer->format = pocket.format;
  buffer->NoteChange();
  pocket = std::move(*buffer);
  return BlockResult::kDone;
}

}  // namespace editor
