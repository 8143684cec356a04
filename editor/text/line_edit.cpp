/*
 * Edits a copy of one line: LoadEditLine takes the cursor's line and its mark out of the store,
 * the methods change the copy, and CommitEditLine writes it back. Characters come in through Put
 * and go through Remove, and in insert mode both move the mark along with the text by ShiftMark.
 */
#include "editor/text/line_edit.h"

#include <algorithm>

namespace editor {

bool LineEdit::Put(char character) {
  const int padded = std::max(Length(text), position);
  // Inserting makes the padded text one longer, overwriting does not: with room for 60, a text of
  // 60 takes no insertion but can still be overwritten.
  const bool fits = insert ? padded < field_length && padded < room : padded <= room;
  if (!fits || !allowed.Has(character)) return false;
  PadToCursor();
  if (insert) {
    text.insert(position - 1, 1, character);
    ShiftMark(position, 1);
  } else {
    text[position - 1] = character;
  }
  ++position;
  changed = true;
  return true;
}

std::optional<char> LineEdit::Backspace() {
  if (position <= 1) return std::nullopt;
  PadToCursor();
  --position;
  return Remove(position, position + 1).front();
}

bool LineEdit::Delete() { return !Remove(position, position + 1).empty(); }

std::string LineEdit::DeleteToWordEnd(const EditorDelimiters& delimiters) {
  const Seek seek = delimiters.Has(CharAt(text, position)) ? Seek::kNext : Seek::kUnder;
  const std::optional<Word> word = delimiters.WordAt(text, position, seek);
  return word ? Remove(position, word->last) : std::string();
}

std::string LineEdit::DeleteToWordStart(const EditorDelimiters& delimiters) {
  const Seek seek = delimiters.Has(CharAt(text, position)) ? Seek::kPrevious : Seek::kUnder;
  const std::optional<Word> word = delimiters.WordAt(text, position, seek);
  if (!word || position == 1) return {};
  PadToCursor();
  const int end = position;
  // On the first character of a word, word->first equals the cursor; end - 1 then removes the
  // character before it instead of nothing.
  position = std::min(word->first, end - 1);
  return Remove(position, end);
}

bool LineEdit::MoveTo(int target) {
  PadToCursor();
  position = std::clamp(target, 1, Length(text) + 1);
  return position == target;
}

int LineEdit::EndPosition() const {
  int end = Length(text);
  while (end > 0 && text[end - 1] <= ' ') --end;
  return end + 1;
}

void LineEdit::PadToCursor() { text = base::PadRight(text, std::min(position, kMaxLineLength)); }

// Overwrite mode leaves blanks in the place of what it removes.
std::string LineEdit::Remove(int first, int end) {
  if (first > Length(text)) return {};
  const std::string removed = text.substr(first - 1, end - first);
  text.replace(first - 1, removed.size(), insert ? 0 : removed.size(), ' ');
  // Column by column, so that the start of the mark stops at the gap: removing columns 2 and 3
  // turns the mark 3-5 into 2-4, then 2-3. A single shift by 2 would put its start at 1.
  for (int i = 0; insert && i < Length(removed); ++i) ShiftMark(first, -1);
  changed = true;
  return removed;
}

void LineEdit::ShiftMark(int from, int columns) {
  if (!mark.IsSet()) return;
  if (mark.first > from) mark.first += columns;
  if (mark.last >= from) mark.last += columns;
}

LineEdit LoadEditLine(const LineStore& text) {
  return {.text = std::string(text.CursorText()),
          .position = std::clamp(text.cursor.column, 1, kMaxLineLength + 1),
          .mark = text.MarkOf(text.cursor.line),
          .insert = text.insert,
          .room = std::min(text.RoomOf(text.cursor.line) - 1, kMaxLineLength)};
}

void CommitEditLine(LineStore& text, const LineEdit& edit) {
  text.cursor.column = edit.position;
  if (!edit.changed) return;
  text.ReplaceLine(text.cursor.line, edit.text);
  // Comes after ReplaceLine, which adds the line if it does not exist yet; SetMark ignores a
  // missing line.
  text.SetMark(text.cursor.line, edit.mark);
}

}  // namespace editor
