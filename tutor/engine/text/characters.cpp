/*
 * Splits a line into runs of word characters, returned as views into the caller's text, which must
 * therefore outlive the result.
 */
#include "tutor/engine/text/characters.h"

#include <algorithm>

namespace tutor {

std::vector<Word> SplitWords(std::string_view line) {
  std::vector<Word> words;
  for (auto end = line.begin();;) {
    const auto start = std::find_if(end, line.end(), IsWordChar);
    if (start == line.end()) return words;
    end = std::find_if_not(start, line.end(), IsWordChar);
    words.push_back({static_cast<int>(start - line.begin()) + 1, {start, end}});
  }
}

}  // namespace tutor
