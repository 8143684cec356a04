// The word finder of the file manager and the viewer. A word is a run of characters that are not
// in the caller's set of breaks. Columns count from 1.
#pragma once

#include <optional>
#include <string_view>

namespace words {

inline constexpr std::string_view kWordBreakChars{"\0 !\"(),./;?[\\]{|}", 17};

struct Word {
  // The word alone, and with the break that ends it.
  std::string_view In(std::string_view text) const { return text.substr(first - 1, last - first); }
  std::string_view WithBreakIn(std::string_view text) const {
    return text.substr(first - 1, last - first + 1);
  }
  bool operator==(const Word&) const = default;

  int first = 0;
  int last = 0;    // The first break after the word, or the column after the text.
  int number = 0;  // The first word of the text is 1.
};

enum class Seek {
  kUnder,     // The word that holds the column.
  kPrevious,  // The last word that ends before the column, which may lie beyond the text.
  kNext,      // The first word that begins after the column.
  // Like the two above, but where there is no such word they stay on the first or the last one.
  kPreviousOrFirst,
  kNextOrLast,
  // These two ignore the column.
  kFirst,
  kLast,
};

std::optional<Word> FindWord(std::string_view text, int column, Seek seek, std::string_view breaks);
// A word of letters, as a dictionary looks words up: every other character breaks it, except an
// apostrophe or a backquote between two letters, which belongs to words such as "м'ясо".
std::optional<Word> FindLetterWord(std::string_view text, int column, Seek seek);

}  // namespace words
