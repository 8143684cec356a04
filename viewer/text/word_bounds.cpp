/*
 * Finds a word near a column and returns it with the column where it starts; two of the searches
 * go through words::FindWord with delimiters of their own, the third scans the line itself.
 */
#include "viewer/text/word_bounds.h"

#include <string>

#include "base/letters.h"
#include "filemanager/words/find_word.h"

namespace viewer {

std::optional<FoundWord> NeighbourWord(std::string_view line, int column, Direction direction) {
  const std::string delimiters = std::string(words::kWordBreakChars) + "*:=@";
  const auto seek = direction == Direction::kForward ? words::Seek::kNext : words::Seek::kPrevious;
  const auto word = words::FindWord(line, column, seek, delimiters);
  if (!word) return std::nullopt;
  return FoundWord{word->first, word->WithBreakIn(line)};
}

std::optional<FoundWord> NextWordBounds(std::string_view line, int column) {
  // From a column past the end the search starts over at the first one.
  if (column > std::ssize(line)) column = 1;
  const auto word = words::FindWord(line, column, words::Seek::kNext, " ");
  if (!word) return std::nullopt;
  return FoundWord{word->first, word->In(line)};
}

std::optional<FoundWord> LatinWordAt(std::string_view line, int column) {
  const auto is_latin = [&](int at) {
    // The range is tested first, so the scans below may step to column 0 or past the end without
    // reading outside the line.
    return at >= 1 && at <= std::ssize(line) && base::IsLatinLetter(line[at - 1]);
  };
  if (!is_latin(column)) return std::nullopt;
  int first = column;
  int last = column;
  while (is_latin(first - 1)) --first;
  while (is_latin(last + 1)) ++last;
  // In "ab cd", column 4 gives first 4 and last 5, so the word is "cd".
  return FoundWord{first, line.substr(first - 1, last - first + 1)};
}

}  // namespace viewer
