#include "filemanager/dialogs/field_line.h"

#include <algorithm>

#include "base/text.h"

namespace filemanager {
namespace {

// With the blank behind the text.
constexpr int kMaxLength = 100;

}  // namespace

FieldLine::FieldLine(std::string_view text, int first, int last)
    : text_(base::PadRight(text, last)),
      first_(first),
      last_(last),
      empty_width_(Width()),
      cursor_(first) {}

FieldLine::FieldLine(std::string_view text)
    : FieldLine(text, 1, static_cast<int>(text.size()) + 1) {
  whole_line_ = true;
}

bool FieldLine::MoveTo(int column) {
  cursor_ = std::clamp(column, 1, LastColumn());
  return cursor_ == column;
}

void FieldLine::ReplaceField(std::string_view text) {
  text_.replace(first_ - 1, Width(), text);
  last_ = first_ + static_cast<int>(text.size()) - 1;
  cursor_ = first_;
}

void FieldLine::ClearField() {
  // Blanks count towards the line's limit, so a long old entry must not leave all of its own.
  ReplaceField(std::string(std::min(Width(), empty_width_), ' '));
}

bool FieldLine::Type(char character) {
  // A whole line grows at its end in either mode.
  if (!InsertMode && cursor_ < LastColumn()) {
    text_[cursor_ - 1] = character;
  } else if (LastColumn() < kMaxLength) {
    text_.insert(cursor_ - 1, 1, character);
    ++last_;
  } else {
    return false;
  }
  ++cursor_;
  return true;
}

std::optional<char> FieldLine::Backspace() {
  if (cursor_ == first_) return std::nullopt;
  --cursor_;
  const char erased = UnderCursor();
  Erase(cursor_, 1);
  return erased;
}

bool FieldLine::Delete() {
  if (cursor_ == LastColumn()) return false;
  if (InsertMode && cursor_ == last_ && UnderCursor() == ' ') return false;
  Erase(cursor_, 1);
  return true;
}

void FieldLine::DeleteToEnd() { Erase(cursor_, last_ - cursor_ + 1); }

void FieldLine::DeleteToStart() {
  Erase(first_, cursor_ - first_);
  cursor_ = first_;
}

std::optional<std::string> FieldLine::DeleteWord() {
  const std::string field(Field());
  const auto word =
      FindWord(field, cursor_ - first_ + 1, words::Seek::kUnder, words::kWordBreakChars);
  if (!word) return std::nullopt;
  const bool blank_follows = word->WithBreakIn(field).ends_with(' ');
  const int start = first_ + word->first - 1;
  Erase(start, word->last - word->first + (blank_follows ? 1 : 0));
  if (InsertMode) cursor_ = start;
  return std::string(word->In(field));
}

void FieldLine::Erase(int column, int count) {
  const bool up_to_the_end = column + count > last_;
  const int blanks = !InsertMode ? count : up_to_the_end ? 1 : 0;
  text_.replace(column - 1, count, blanks, ' ');
  last_ -= count - blanks;
}

}  // namespace filemanager
