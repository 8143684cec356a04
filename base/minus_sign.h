// Whether a "-" is the sign of a negative number, which the voice says, or a hyphen or a dash,
// which it passes over. Every reader of text decides it by this one rule; the tutor's dictation,
// which names every "-" that the pupil has to type, says where it differs.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/letters.h"
#include "base/text.h"

namespace base {

// Besides letters and digits, the characters after which a "-" joins two things as a dash:
// "10%-15%", "5$-10$", "20--25". The degree sign of code page 866 is F8h, our Ї, so a letter.
inline constexpr std::string_view kJoinedByDash = "%$-";
// After a letter or digit, these end a word or a number that a dash may join: "1941г.-1945г.",
// "1)-2)". After anything else, as in "-12...-17", they leave the "-" a sign.
inline constexpr std::string_view kClosingMarks = ".)";

constexpr bool IsWordOrNumberCharacter(char c) { return IsLetter(c) || IsDigit(c); }

// "+-" is how our code page writes "±", the sign of a tolerance: "20 +- 2" is heard "плюс минус"
// whatever follows. A "+" after a letter is no sign but the stress mark of a spoken text.
constexpr bool EndsInTolerancePlus(std::string_view before) {
  return !before.empty() && before.back() == '+' &&
         (before.size() == 1 || !IsLetter(before[before.size() - 2]));
}

// A "-" between `before` and `after`, the texts on either side of it, is a sign where a number
// follows it ("-5", "-,5", "-.5") and it does not join that number to what stands before it.
// So it is a sign at the start of a line, after a blank, a tab, a frame, brackets, quotes,
// operators and the marks ; , ! ? |, but not in "1-2", "Ту-154" or "-----5".
constexpr bool IsMinusSign(std::string_view before, std::string_view after) {
  if (EndsInTolerancePlus(before)) return true;
  const bool number_follows =
      (!after.empty() && IsDigit(after[0])) ||
      (after.size() > 1 && (after[0] == ',' || after[0] == '.') && IsDigit(after[1]));
  if (!number_follows || before.empty()) return number_follows;
  const char last = before.back();
  if (IsWordOrNumberCharacter(last) || Contains(kJoinedByDash, last)) return false;
  const bool closes_word = Contains(kClosingMarks, last) && before.size() > 1 &&
                           IsWordOrNumberCharacter(before[before.size() - 2]);
  return !closes_word;
}

// Whether the "-" at `index` of `text` is the sign of a number.
constexpr bool IsMinusSignAt(std::string_view text, std::size_t index) {
  return index < text.size() && text[index] == '-' &&
         IsMinusSign(text.substr(0, index), text.substr(index + 1));
}

// Whether a text that is spoken piece by piece may end a piece just before `index`. A dash or a
// hyphen stays in the piece before it, since at the start of the next piece it would be taken for
// a minus, a signed number such as "-,5" or "-.5" stays whole, and so does the "+-" of a
// tolerance.
constexpr bool MayEndPieceBefore(std::string_view text, std::size_t index) {
  if (index >= text.size()) return true;
  if (text[index] == '-') {
    return IsMinusSignAt(text, index) && !EndsInTolerancePlus(text.substr(0, index));
  }
  const bool in_signed_number = index > 1 && (text[index - 1] == ',' || text[index - 1] == '.') &&
                                IsMinusSignAt(text, index - 2);
  return !in_signed_number;
}

}  // namespace base
