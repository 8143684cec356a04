// Where a character of another character set goes in our code page. A letter that we lack becomes
// the Russian letter that sounds most like it, and any other character a sign, never a letter:
// the reader must not hear a letter where the author put a dash or a quote. Imported documents and
// the text that the machine is handed from Linux take the same forms.
#pragma once

#include <string>
#include <string_view>

#include "base/code_page.h"

namespace base {

namespace nearest {

struct Near {
  char32_t point;
  char ours;
};

inline constexpr char kUnknown = '?';

// clang-format off
inline constexpr Near kNearForms[] = {
    // Blanks that do not break, and those of other widths.
    {U'\u00A0', ' '}, {U'\u2002', ' '}, {U'\u2003', ' '}, {U'\u2007', ' '}, {U'\u2009', ' '},
    {U'\u200A', ' '}, {U'\u202F', ' '},
    // Dashes, the soft hyphen and the minus sign.
    {U'\u00AD', '-'}, {U'‐', '-'}, {U'‑', '-'}, {U'‒', '-'}, {U'–', '-'}, {U'—', '-'},
    {U'―', '-'}, {U'−', '-'}, {U'¬', '-'},
    // Quotes and apostrophes; the typographic and the modifier apostrophe are those that Ukrainian
    // words hold.
    {U'‘', '\''}, {U'’', '\''}, {U'\u02BC', '\''}, {U'\u02B9', '\''}, {U'\u02BB', '\''},
    {U'‚', '\''}, {U'‛', '\''}, {U'′', '\''}, {U'‹', '\''},
    {U'›', '\''}, {U'´', '\''},
    {U'“', '"'}, {U'”', '"'}, {U'„', '"'}, {U'‟', '"'}, {U'″', '"'}, {U'«', '"'}, {U'»', '"'},
    {U'¨', '"'},
    // An ellipsis, where there is no room for the three points of LongerNearForm.
    {U'…', '.'}, {U'¸', ','},
    {U'•', U'·'_cp}, {U'∙', U'·'_cp}, {U'€', U'¤'_cp},
    {U'≤', '<'}, {U'≥', '>'}, {U'÷', '/'}, {U'∕', '/'}, {U'×', '*'}, {U'≈', '~'}, {U'±', '+'},
    {U'‰', '%'}, {U'¦', '|'}, {U'¹', '1'}, {U'²', '2'}, {U'³', '3'}, {U'⁄', '/'},
    {U'\u02C6', '^'}, {U'\u02DC', '~'}, {U'\u2028', ' '}, {U'\u2029', ' '},
    // The degree sign has none, but "?" would be read out in the middle of "20°C".
    {U'°', ' '},
    // The halves of the integral sign are pieces of a drawing.
    {U'⌠', U'│'_cp}, {U'⌡', U'│'_cp},
    // The Cyrillic letters of other languages.
    {U'Ђ', U'Д'_cp}, {U'ђ', U'д'_cp}, {U'Ѓ', U'Г'_cp}, {U'ѓ', U'г'_cp}, {U'Ј', U'Й'_cp},
    {U'ј', U'й'_cp}, {U'Љ', U'Л'_cp}, {U'љ', U'л'_cp}, {U'Њ', U'Н'_cp}, {U'њ', U'н'_cp},
    {U'Ќ', U'К'_cp}, {U'ќ', U'к'_cp}, {U'Ћ', U'Ч'_cp}, {U'ћ', U'ч'_cp}, {U'Џ', U'Д'_cp},
    {U'џ', U'д'_cp}, {U'Ѕ', U'З'_cp}, {U'ѕ', U'з'_cp}, {U'Ў', U'У'_cp}, {U'ў', U'у'_cp},
    // The micro sign, as it is written where there is none.
    {U'µ', 'u'},
};
// clang-format on

}  // namespace nearest

// A combining mark, such as the stress accent of teaching texts, belongs to the letter before it,
// which is all that our code page can show, and a character of no width has no form at all: they
// are dropped, not made signs of their own that would cut a word.
constexpr bool IsDropped(char32_t point) {
  return (point >= U'\u0300' && point <= U'\u036F') || (point >= U'\u0483' && point <= U'\u0489') ||
         (point >= U'\u200B' && point <= U'\u200D') || point == U'\u2060' || point == U'\uFEFF';
}

// What has no near form becomes "?".
constexpr char NearestInOurs(char32_t point) {
  for (const auto& [near_point, ours] : nearest::kNearForms) {
    if (near_point == point) return ours;
  }
  return FromUnicode(point).value_or(nearest::kUnknown);
}

namespace nearest {

struct Longer {
  char32_t point;
  std::string_view ours;
};

// Where there is room, these take the place of their near forms above.
inline constexpr Longer kLongerNearForms[] = {
    // "-12…-17" read as "-12.-17" would lose the minus of 17, as a dash between two numbers.
    {U'…', "..."},
    // A tolerance such as "±0,5" is heard "плюс минус", not as a plus.
    {U'±', "+-"},
};

}  // namespace nearest

// A few characters are more than one of ours; for the others this is empty.
constexpr std::string_view LongerNearForm(char32_t point) {
  for (const auto& [longer_point, ours] : nearest::kLongerNearForms) {
    if (longer_point == point) return ours;
  }
  return "";
}

// A text from outside, such as a line typed in Linux, with the near forms and without the
// characters that are dropped.
std::string FromUtf8Nearest(std::string_view utf8);

}  // namespace base
