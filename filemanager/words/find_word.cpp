/*
 * Finds a word by where it lies relative to a column. One pass from the left sorts the words into
 * those before, under and after the column, and the seek then picks among them. The search for
 * letter words first rewrites apostrophes in a copy and then runs the same search with its own set
 * of breaks.
 */
#include "filemanager/words/find_word.h"

#include <algorithm>
#include <string>

#include "base/letters.h"

namespace words {
namespace {

// The words of a text as seen from one column.
struct Surroundings {
  std::optional<Word> previous, under, next;
};

// For column 4 of "ab cd ef" the words span 1 to 3, 4 to 6 and 7 to 9, the ends being exclusive,
// so "ab" is previous, "cd" under and "ef" next.
Surroundings LookAround(std::string_view text, int column, std::string_view breaks) {
  Surroundings around;
  std::size_t start = text.find_first_not_of(breaks);
  for (int number = 1; start != text.npos && !around.next; ++number) {
    const std::size_t end = std::min(text.find_first_of(breaks, start), text.size());
    const Word word{static_cast<int>(start) + 1, static_cast<int>(end) + 1, number};
    // A column on the break right after a word has that word as the previous one, not under it.
    if (word.last <= column) {
      around.previous = word;
    } else if (word.first <= column) {
      around.under = word;
    } else {
      around.next = word;
    }
    start = text.find_first_not_of(breaks, end);
  }
  return around;
}

constexpr std::string_view kApostrophes = "'`";

// Every character that is no letter.
const std::string& NonLetters() {
  static const std::string breaks = [] {
    std::string all;
    for (int code = 0; code <= 0xFF; ++code) {
      if (!base::IsLetter(static_cast<char>(code))) all += static_cast<char>(code);
    }
    return all;
  }();
  return breaks;
}

}  // namespace

std::optional<Word> FindLetterWord(std::string_view text, int column, Seek seek) {
  // An apostrophe between two letters stands in for a letter, so the columns stay as they are.
  std::string joined(text);
  // The first and the last character lack a neighbour, so an apostrophe there remains a break.
  // Empty text skips the loop.
  for (std::size_t at = 1; at + 1 < joined.size(); ++at) {
    if (kApostrophes.find(joined[at]) != kApostrophes.npos && base::IsLetter(text[at - 1]) &&
        base::IsLetter(text[at + 1])) {
      joined[at] = 'a';
    }
  }
  return FindWord(joined, column, seek, NonLetters());
}

std::optional<Word> FindWord(std::string_view text, int column, Seek seek,
                             std::string_view breaks) {
  const int length = static_cast<int>(text.size());
  const auto [previous, under, next] = LookAround(text, column, breaks);
  switch (seek) {
    case Seek::kUnder: return under;
    case Seek::kPrevious: return previous;
    case Seek::kNext: return next;
    case Seek::kPreviousOrFirst: return previous ? previous : under;
    case Seek::kNextOrLast:
      // Inside the text, trailing breaks still lead back to the last word; beyond it there is no
      // result.
      if (column > length) return std::nullopt;
      return next ? next : under ? under : previous;
    // Every word begins after column 0, so the first one is next. In the same way every word has
    // ended by length + 1, which makes the last one previous.
    case Seek::kFirst: return LookAround(text, 0, breaks).next;
    case Seek::kLast: return LookAround(text, length + 1, breaks).previous;
  }
  return std::nullopt;
}

}  // namespace words
