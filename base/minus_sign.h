// Whether a "-" is the sign of a negative number, which the voice says, or a hyphen or a dash,
// which it passes over. Every reader of text decides it by this one rule.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/letters.h"
#include "base/text.h"

namespace base {

// The characters after which a number may begin with its sign: a blank (the start of a line counts
// as one), an opening bracket or quote, or a sign of arithmetic, assignment or comparison.
inline constexpr std::string_view kBeforeMinusSign = " \t([{\"'`=+*/^:<>";

// A "-" between `before` and `next` is a minus only where it begins a number. Between numbers
// ("1941г.-1945г.", "10%-15%", "1-2") it is a dash or a hyphen, and no "-" of a run ("20--25",
// "-----5") is a sign.
constexpr bool IsMinusSign(char before, char next) {
  return IsDigit(next) && Contains(kBeforeMinusSign, before);
}

// The "-" at `index` is a dash or a hyphen. A text that is spoken piece by piece keeps it in the
// piece before it: at the start of the next piece it would be taken for a minus.
constexpr bool IsDashOrHyphen(std::string_view text, std::size_t index) {
  if (index >= text.size() || text[index] != '-') return false;
  const char before = index > 0 ? text[index - 1] : ' ';
  const char next = index + 1 < text.size() ? text[index + 1] : ' ';
  return !IsMinusSign(before, next);
}

}  // namespace base
