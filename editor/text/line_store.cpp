/*
 * Keeps the lines in a vector, with a running total of their characters in stored_ and the number
 * of the open line in open_. Text changes go through SetText and removals through Erase, so that
 * the total keeps matching the lines. Opening a line brings the one open before into its closed
 * form. Splitting, joining and deleting also renumber the block and set open_ themselves, but do
 * not call NoteChange; that is left to the caller.
 */
#include "editor/text/line_store.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace editor {
namespace {

constexpr int kLoadMargin = 291;
constexpr int kNewLineBlanks = 19;

// The last character counts even in a line of blanks.
int StoredSize(std::string_view text) {
  // "   ab " counts 3, a line of five blanks 1, an empty text 0.
  return text.empty() ? 0 : std::max(Length(base::TrimLeft(text)), 1);
}

Mark Shifted(Mark mark, int columns) { return {mark.first + columns, mark.last + columns}; }

}  // namespace

char CharAt(std::string_view text, int column) {
  return column >= 1 && column <= Length(text) ? text[column - 1] : ' ';
}

bool IsBlank(std::string_view text) { return base::TrimLeft(text).empty(); }

int TextStartColumn(std::string_view text) {
  return Length(text) - Length(base::TrimLeft(text)) + 1;
}

std::string ClosedForm(std::string_view text) {
  text = text.substr(0, kMaxLineLength);
  if (!text.empty() && IsBlank(text)) return std::string(text);
  std::string closed(base::TrimRight(text));
  if (Length(closed) < kMaxLineLength) closed += ' ';
  return closed;
}

LineStore::LineStore(StoreKind store_kind, Capacity capacity)
    : kind(store_kind), capacity_(capacity) {}

LineStore::LineStore(StoreKind store_kind, const std::vector<std::string>& lines)
    : LineStore(store_kind) {
  for (const std::string& line : lines) AppendLine(line);
}

// The view points into the store, so it must not be used after that line is changed or lines are
// inserted or erased.
std::string_view LineStore::LineText(int line) const {
  return Has(line) ? lines_[line - 1].text : std::string_view();
}

Mark LineStore::MarkOf(int line) const { return Has(line) ? lines_[line - 1].mark : Mark(); }

void LineStore::SetMark(int line, Mark mark) {
  if (Has(line)) lines_[line - 1].mark = mark;
}

int LineStore::RoomOf(int line) const {
  // The line's own characters count as free, since a new text replaces them: with a capacity of
  // 60000, 59990 stored and 30 of them in this line, the result is 38.
  return std::max(capacity_.characters - 2 - stored_ + StoredSize(LineText(line)), 0);
}

void LineStore::ClearText(StoreKind store_kind) {
  const TextFormat kept = format;
  *this = LineStore(store_kind, capacity_);
  format = kept;
}

void LineStore::StartNewText(int lines) {
  ClearText(StoreKind::kText);
  for (int i = 0; i < lines; ++i) AppendLine(std::string(kNewLineBlanks, ' '));
  SetCurrentLine(1);
}

void LineStore::TakeLines(LineStore other) {
  ClearText(other.kind);
  lines_ = std::move(other.lines_);
  stored_ = other.stored_;
  SetCurrentLine(1);
}

Room LineStore::AppendLine(std::string_view text) {
  text = text.substr(0, kMaxLineLength);
  if (Count() >= capacity_.lines) return Room::kNoLines;
  // Unlike stored_, Length(text) includes the indent. With a capacity of 60000, the stored and new
  // characters may come to 59708 at most.
  if (stored_ + Length(text) + kLoadMargin >= capacity_.characters) return Room::kNoCharacters;
  InsertLine(Count() + 1, ClosedForm(text));
  return Room::kEnough;
}

void LineStore::InsertLine(int before, std::string_view text, Mark mark) {
  // The line goes in empty, so that SetText counts its characters from 0. As the insertion moves
  // lines, `text` must not be a view into this store.
  lines_.insert(lines_.begin() + (before - 1), {.mark = mark});
  SetText(before, text);
  if (open_ >= before) ++open_;
}

void LineStore::SetText(int line, std::string_view text) {
  std::string& old = lines_[line - 1].text;
  text = text.substr(0, kMaxLineLength);
  stored_ += StoredSize(text) - StoredSize(old);
  old = std::string(text);
}

void LineStore::ReplaceLine(int line, std::string_view text) {
  const std::string kept(text);  // It may be a view of a line that is about to be closed.
  SetCurrentLine(line);
  SetText(line, kept);
  NoteChange();
}

void LineStore::SetCurrentLine(int line) {
  if (line == open_ || line < 1 || line > capacity_.lines) return;
  if (Has(open_)) Close(open_);
  while (Count() < line) InsertLine(Count() + 1, " ");
  open_ = line;
  // The line may lack its closing blank, as the first half of a split does.
  if (!LineText(line).ends_with(' ')) Close(line);
}

// A mark that reaches the last character takes in the closing blank. The columns of a rectangle
// stay as they are, however short the line.
void LineStore::Close(int line) {
  SetText(line, ClosedForm(LineText(line)));
  Mark& mark = lines_[line - 1].mark;
  if (!mark.IsSet() || (block.Holds(line) && !block.stream)) return;
  const std::string_view text = LineText(line);
  // In "word", a mark of 2-4 becomes 2-5. In a line of 160 visible characters there is no closing
  // blank, and the next step takes the end back to 160.
  if (mark.Width() > 0 && mark.last == Length(base::TrimRight(text))) ++mark.last;
  mark = {std::min(mark.first, Length(text)), std::min(mark.last, Length(text))};
}

bool LineStore::SplitLine() {
  if (Count() >= capacity_.lines) return false;
  const auto [line, column] = cursor;
  SetCurrentLine(line);
  const std::string text = base::PadRight(LineText(line), column);
  const Mark mark = MarkOf(line);
  if (block.start > line || (block.start == line && mark.first >= column)) ++block.start;
  if (block.end > line || (block.end == line && mark.last >= column)) ++block.end;

  Mark tail_mark;
  if (mark.first >= column) {
    tail_mark = Shifted(mark, 1 - column);
    SetMark(line, {});
  } else if (mark.Holds(column)) {
    tail_mark = {1, mark.last - column + 1};
    // A split at column 4 turns the mark 2-6 into 2-4 here and 1-3 in the new line. Column 4 is
    // where the first half gets its blank once it is closed.
    SetMark(line, {mark.first, column});
  }
  InsertLine(line + 1, text.substr(column - 1), tail_mark);
  SetText(line, text.substr(0, column - 1));
  cursor = {line + 1, 1};
  // Set directly, because SetCurrentLine would close the first half and give it a blank.
  open_ = line + 1;
  return true;
}

bool LineStore::JoinWithPrevious() {
  const int line = cursor.line;
  if (line <= 1) return false;
  SetCurrentLine(line);
  const int seam = Length(LineText(line - 1));
  if (seam + Length(LineText(line)) > kMaxLineLength) return false;

  if (const Mark mark = MarkOf(line); mark.IsSet()) {
    const Mark before = MarkOf(line - 1);
    // With 5 characters before the seam, the marks 2-5 and 1-3 become 2-8; a gap between the two
    // would be marked as well.
    SetMark(line - 1, {before.IsSet() ? before.first : mark.first + seam, mark.last + seam});
  }
  SetText(line - 1, std::string(LineText(line - 1)).append(LineText(line)));
  Erase(line, 1);
  if (block.start >= line) --block.start;
  if (block.end >= line) --block.end;
  cursor = {line - 1, seam + 1};
  open_ = line - 1;
  return true;
}

void LineStore::DeleteLines(int first, int count) {
  if (count <= 0 || !Has(first)) return;
  // Closes the line that was open while its number still holds.
  SetCurrentLine(first);
  const int after = first + count;
  Erase(first, std::min(count, Count() - first + 1));
  if (Count() < first) InsertLine(first, " ");
  open_ = first;

  if (block.start >= first && block.end < after) {
    block.start = block.end = 0;
  } else {
    if (block.start >= first) block.start = std::max(block.start - count, first);
    if (block.end >= first) block.end = std::max(block.end - count, first - 1);
  }
}

void LineStore::Erase(int first, int count) {
  const auto begin = lines_.begin() + (first - 1);
  // The total is lowered while the texts are still there. The block and open_ are up to the
  // caller.
  for (auto line = begin; line != begin + count; ++line) stored_ -= StoredSize(line->text);
  lines_.erase(begin, begin + count);
}

}  // namespace editor
