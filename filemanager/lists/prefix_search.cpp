/*
 * Gathers two typed characters and finds a line that agrees with them from a certain word on. Type
 * completes the text, Aim then settles which word is compared and may put the start of the cursor
 * line before the text, and Find uses both. Case and break characters are removed from both sides
 * before they are compared.
 */
#include "filemanager/lists/prefix_search.h"

#include <algorithm>

#include "base/letters.h"
#include "base/text.h"
#include "filemanager/words/find_word.h"

namespace filemanager {
namespace {

using words::FindWord;
using words::Seek;

constexpr std::size_t kTypedLength = 2;
constexpr std::size_t kMaxSearchLength = 15;

std::string WithoutBreaks(std::string_view text, std::string_view breaks) {
  std::string rest = base::UpperText(text);
  std::erase_if(rest, [&](char c) { return base::Contains(breaks, c); });
  return rest;
}

// The column of the word with that number, if the line agrees with the key from there on. A line
// that ends before the key does agrees too.
std::optional<int> FindWordStart(std::string_view line, std::string_view key, int word_number,
                                 std::string_view breaks) {
  auto word = FindWord(line, 1, Seek::kFirst, breaks);
  while (word && word->number < word_number) {
    word = FindWord(line, word->first, Seek::kNext, breaks);
  }
  if (!word) return std::nullopt;

  const std::string rest = WithoutBreaks(line.substr(word->first - 1), breaks);
  const std::size_t compared = std::min(rest.size(), key.size());
  // Key `DOCS` agrees with a rest of `DO` but not with `DOG`. An empty key or rest compares
  // nothing and is refused, so a search before anything is typed finds no line.
  if (compared == 0 || !key.starts_with(rest.substr(0, compared))) return std::nullopt;
  return word->first;
}

}  // namespace

bool PrefixSearch::Type(char character) {
  // Aim can make the text longer than two characters, hence not a test for equality.
  if (text_.size() >= kTypedLength) text_.clear();
  text_ += character;
  return text_.size() == kTypedLength;
}

std::optional<char> PrefixSearch::Erase() {
  if (text_.empty()) return std::nullopt;
  const char last = text_.back();
  text_.pop_back();
  return last;
}

void PrefixSearch::Aim(const LineBuffer& lines, std::string_view breaks) {
  const auto word = FindWord(lines.CursorText(), lines.CursorColumn, Seek::kUnder, breaks);
  // Stays 1 after a capital, since the text then begins at the line's start.
  word_number_ = 1;
  if (!word) return;
  if (std::any_of(text_.begin(), text_.end(), base::IsCapitalLetter)) {
    // With the cursor on the second word of `Alpha Beta`, typing `Ga` makes the text `Alpha Ga`.
    text_ = (lines.CursorText().substr(0, word->first - 1) + text_).substr(0, kMaxSearchLength);
  } else {
    word_number_ = word->number;
  }
}

std::optional<ListPlace> PrefixSearch::Find(const LineBuffer& lines, int from_line,
                                            std::string_view breaks) const {
  const std::string key = WithoutBreaks(text_, breaks);
  for (int line = from_line; line <= lines.LineCount(); ++line) {
    if (const auto column = FindWordStart(lines.GetBufferLine(line), key, word_number_, breaks)) {
      // A text that Aim has lengthened was compared from the first word, whose column says nothing
      // about the cursor's word; the cursor keeps its column then.
      return ListPlace{line, text_.size() > kTypedLength ? lines.CursorColumn : *column};
    }
  }
  return std::nullopt;
}

}  // namespace filemanager
