// The editing of one line by character and by word, in a text or in an input field.
#pragma once

#include <optional>
#include <string>

#include "base/char_set.h"
#include "editor/text/delimiters.h"
#include "editor/text/line_store.h"

namespace editor {

// Insert mode makes no line longer than this.
inline constexpr int kFieldLength = 100;

// The cursor may stand beyond the text, where there are blanks.
struct LineEdit {
  // False when the character is not allowed or there is no room for it.
  [[nodiscard]] bool Put(char character);
  // Gives the character removed; nothing at the first position.
  std::optional<char> Backspace();
  // False beyond the text.
  bool Delete();
  // These two give what they removed.
  std::string DeleteToWordEnd(const EditorDelimiters& delimiters);
  std::string DeleteToWordStart(const EditorDelimiters& delimiters);
  // False when the cursor was stopped short, at an end of the line.
  bool MoveTo(int target);
  // The position after the last visible character.
  int EndPosition() const;
  // Fills the text with blanks up to the cursor, which does not count as a change.
  void PadToCursor();

  std::string text;
  int position = 1;
  Mark mark;
  bool insert = true;
  int field_length = kFieldLength;
  int room = kMaxLineLength;  // The longest text that its owner can take back.
  base::CharSet allowed = base::CharSet::Range(' ', 0xFF);
  bool changed = false;

 private:
  std::string Remove(int first, int end);
  void ShiftMark(int from, int columns);
};

// The cursor's line of a text, and the way back. Only a changed line is written back.
LineEdit LoadEditLine(const LineStore& text);
void CommitEditLine(LineStore& text, const LineEdit& edit);

}  // namespace editor
