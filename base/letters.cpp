/*
 * Applies the header's one-character case maps to whole texts; each result is a new string of the
 * same length.
 */
#include "base/letters.h"

#include <algorithm>

namespace base {
namespace {

template <typename Map>
std::string Mapped(std::string_view text, Map map) {
  std::string result(text);
  for (char& c : result) c = map(c);
  return result;
}

}  // namespace

std::string UpperText(std::string_view text) {
  return Mapped(text, [](char c) { return UpperTable[c]; });
}

std::string LowerText(std::string_view text) { return Mapped(text, LowerLetter); }

std::string UpperLetters(std::string_view text) { return Mapped(text, UpperLetter); }

bool EqualIgnoringCase(std::string_view one, std::string_view other) {
  // Compares through UpperLetter, not UpperTable, so a Tab and a blank stay different here. Texts
  // of unequal length are never equal.
  return std::ranges::equal(one, other, {}, UpperLetter, UpperLetter);
}

}  // namespace base
