// The two-letter search of the lists: what has been typed, and which line answers it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "filemanager/lists/line_buffer.h"

namespace filemanager {

struct ListPlace {
  int line = 1;
  int column = 1;
};

class PrefixSearch {
 public:
  // Every third character begins a new text. True when the text is now complete.
  bool Type(char character);
  // Takes back the last character.
  std::optional<char> Erase();

  // Decides what the two characters mean where the cursor stands. Small letters begin the word of
  // the same number as the cursor's; with a capital, the line must also begin as the cursor's does.
  void Aim(const LineBuffer& lines, std::string_view breaks);
  // Where the cursor goes for the first match from `from_line` down. The search never wraps.
  std::optional<ListPlace> Find(const LineBuffer& lines, int from_line,
                                std::string_view breaks) const;

  // The last search found the cursor line, so the next one starts below it.
  bool SearchHit = false;

 private:
  std::string text_;
  int word_number_ = 1;
};

}  // namespace filemanager
