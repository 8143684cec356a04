/*
 * Trims, pads, splits, replaces and parses texts without keeping any state. The trimming functions
 * return views into the caller's text, which must outlive them, while the padding, splitting and
 * replacing ones return copies.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>

#include "base/letters.h"

namespace base {

// For a text of blanks alone the search gives npos; the minimum turns that into the size, because
// substr throws beyond the end.
std::string_view TrimLeft(std::string_view text, std::string_view blanks) {
  return text.substr(std::min(text.find_first_not_of(blanks), text.size()));
}

// When nothing but blanks is found, npos + 1 wraps to 0 and the result is empty.
std::string_view TrimRight(std::string_view text, std::string_view blanks) {
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
  return TrimLeft(TrimRight(text, blanks), blanks);
}

// Taking the minimum first keeps the unsigned difference from wrapping when the text is wider than
// the field.
std::string PadLeft(std::string_view text, std::size_t width, char filler) {
  return std::string(width - std::min(width, text.size()), filler).append(text);
}

std::string PadRight(std::string_view text, std::size_t width, char filler) {
  return std::string(text).append(width - std::min(width, text.size()), filler);
}

// There is one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const std::size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    if (end == text.npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string> SplitAtBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  std::vector<std::string> words;
  while (!(text = TrimLeft(text, kBlanks)).empty()) {
    words.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // The search goes on behind each hit, so inserted text is not searched again: "aaa" with "aa"
  // replaced by "b" gives "ba". An empty `from` would match at 0 forever, hence the test.
  for (std::size_t hit; !from.empty() && (hit = text.find(from)) != text.npos;) {
    result.append(text.substr(0, hit)).append(to);
    text.remove_prefix(hit + from.size());
  }
  return result.append(text);
}

std::string WithoutStress(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // "Вопро+с" becomes "Вопрос", but the plus in "2+2" or at the very start stays.
    if (text[i] != '+' || i == 0 || !IsCyrillicLetter(text[i - 1])) shown += text[i];
  }
  return shown;
}

std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  // from_chars takes neither leading blanks nor "+" and reports overflow; comparing `end` refuses
  // a remainder, as in "12a".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace base
