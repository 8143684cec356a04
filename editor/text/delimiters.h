// What separates words, for the moves, the echo and the prefix search.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "filemanager/words/find_word.h"

namespace editor {

using words::Seek;
using words::Word;

// Starts with the characters of words::kWordBreakChars. Remove changes this object, while With
// leaves it alone and returns a wider copy. Adding a character twice does not change what Has
// answers, and Remove erases both copies.
class EditorDelimiters {
 public:
  bool Has(char c) const { return base::Contains(members_, c); }
  std::string_view Members() const { return members_; }
  void Remove(char c) { std::erase(members_, c); }
  EditorDelimiters With(char c) const {
    EditorDelimiters wider = *this;
    wider.members_ += c;
    return wider;
  }

  std::optional<Word> WordAt(std::string_view text, int column, Seek seek = Seek::kUnder) const {
    return words::FindWord(text, column, seek, members_);
  }

 private:
  std::string members_{words::kWordBreakChars};
};

}  // namespace editor
