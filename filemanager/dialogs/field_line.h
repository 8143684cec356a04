// A line of which one part, the field, may be changed. Columns count from 1.
//
// The cursor moves over the whole line. The editing operations need it to be inside the field and
// never take away the cell under it, so that the user can always go on typing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "filemanager/words/find_word.h"

namespace filemanager {

class FieldLine {
 public:
  // The field is columns `first` to `last` of the text, which is padded to reach them.
  FieldLine(std::string_view text, int first, int last);
  // All of the line is the field, with the blank behind it.
  explicit FieldLine(std::string_view text);

  const std::string& Text() const { return text_; }
  std::string_view Field() const { return std::string_view(text_).substr(first_ - 1, Width()); }
  int First() const { return first_; }
  int Last() const { return last_; }

  int Cursor() const { return cursor_; }
  bool InField() const { return cursor_ >= first_ && cursor_ <= last_; }
  char UnderCursor() const { return cursor_ <= std::ssize(text_) ? text_[cursor_ - 1] : ' '; }
  // False when the cursor had to be stopped at an end of the line.
  bool MoveTo(int column);

  // These two put the cursor on the field's first column.
  void ReplaceField(std::string_view text);
  void ClearField();

  // False when the line is full.
  bool Type(char character);
  // The character that was before the cursor; nothing on the field's first column.
  std::optional<char> Backspace();
  // False when nothing is left to delete.
  bool Delete();
  void DeleteToEnd();
  void DeleteToStart();
  // Deletes the word under the cursor and gives it.
  std::optional<std::string> DeleteWord();

  // Typing inserts and deleting closes up; otherwise typing overwrites and deleting leaves blanks.
  bool InsertMode = true;

 private:
  int Width() const { return last_ - first_ + 1; }
  // The last column that the cursor can reach.
  int LastColumn() const { return whole_line_ ? last_ : static_cast<int>(text_.size()) + 1; }
  void Erase(int column, int count);

  std::string text_;
  int first_;
  int last_;
  int empty_width_;
  int cursor_;
  bool whole_line_ = false;
};

}  // namespace filemanager
