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
    // Latin letters with accents, as they are written without.
    {U'À', 'A'}, {U'Á', 'A'}, {U'Â', 'A'}, {U'Ã', 'A'}, {U'Ä', 'A'}, {U'Å', 'A'}, {U'Ç', 'C'},
    {U'È', 'E'}, {U'É', 'E'}, {U'Ê', 'E'}, {U'Ë', 'E'}, {U'Ì', 'I'}, {U'Í', 'I'}, {U'Î', 'I'},
    {U'Ï', 'I'}, {U'Ð', 'D'}, {U'Ñ', 'N'}, {U'Ò', 'O'}, {U'Ó', 'O'}, {U'Ô', 'O'}, {U'Õ', 'O'},
    {U'Ö', 'O'}, {U'Ø', 'O'}, {U'Ù', 'U'}, {U'Ú', 'U'}, {U'Û', 'U'}, {U'Ü', 'U'}, {U'Ý', 'Y'},
    {U'Š', 'S'}, {U'Ÿ', 'Y'}, {U'à', 'a'}, {U'á', 'a'}, {U'â', 'a'}, {U'ã', 'a'}, {U'ä', 'a'},
    {U'å', 'a'}, {U'ç', 'c'}, {U'è', 'e'}, {U'é', 'e'}, {U'ê', 'e'}, {U'ë', 'e'}, {U'ì', 'i'},
    {U'í', 'i'}, {U'î', 'i'}, {U'ï', 'i'}, {U'ð', 'd'}, {U'ñ', 'n'}, {U'ò', 'o'}, {U'ó', 'o'},
    {U'ô', 'o'}, {U'õ', 'o'}, {U'ö', 'o'}, {U'ø', 'o'}, {U'ù', 'u'}, {U'ú', 'u'}, {U'û', 'u'},
    {U'ü', 'u'}, {U'ý', 'y'}, {U'ÿ', 'y'}, {U'š', 's'}, {U'ƒ', 'f'}, {U'ª', 'a'}, {U'º', 'o'},
    // Signs, as typewriters wrote them. An inverted question mark must not end a reading piece
    // as "?" would.
    {U'¡', '!'}, {U'¿', ' '}, {U'¢', U'¤'_cp}, {U'£', U'¤'_cp}, {U'¥', U'¤'_cp}, {U'§', '#'},
    {U'¶', '|'}, {U'†', '+'}, {U'¯', '-'}, {U'‾', '-'}, {U'⋅', U'·'_cp}, {U'∗', '*'}, {U'∼', '~'},
    {U'∝', '~'}, {U'∠', '<'}, {U'∧', '&'}, {U'∨', '|'}, {U'∩', '^'}, {U'∪', 'U'}, {U'∂', 'd'},
    {U'↑', '^'}, {U'↓', 'v'}, {U'⇑', '^'}, {U'⇓', 'v'}, {U'⌈', '['}, {U'⌉', ']'}, {U'⌊', '['},
    {U'⌋', ']'}, {U'\u2329', '<'}, {U'\u232A', '>'}, {U'⊂', '<'}, {U'⊃', '>'}, {U'♠', '*'}, {U'♣', '*'},
    {U'♥', '*'}, {U'♦', '*'},
};

struct LongerNear {
  char32_t point;
  std::string_view ours;
};

// The characters that are more than one of ours; where there is room, these take the place of
// their near forms above. "-12…-17" read as "-12.-17" would lose the minus of 17, as a dash
// between two numbers, and a tolerance such as "±0,5" is heard "плюс минус", not as a plus.
inline constexpr LongerNear kLongerNearForms[] = {
    {U'…', "..."}, {U'±', "+-"}, {U'©', "(c)"}, {U'®', "(R)"}, {U'™', "TM"}, {U'‡', "++"},
    {U'←', "<-"}, {U'→', "->"}, {U'↔', "<->"}, {U'↵', "<-'"}, {U'⇐', "<="}, {U'⇒', "=>"},
    {U'⇔', "<=>"}, {U'½', "1/2"}, {U'¼', "1/4"}, {U'¾', "3/4"},
    {U'Æ', "AE"}, {U'æ', "ae"}, {U'Œ', "OE"}, {U'œ', "oe"}, {U'ß', "ss"}, {U'Þ', "Th"},
    {U'þ', "th"},
    {U'≠', "<>"}, {U'≡', "=="}, {U'≅', "~="}, {U'∞', "oo"}, {U'⊆', "<="}, {U'⊇', ">="},
    {U'⊄', "not <"}, {U'∈', "in"}, {U'∉', "not in"}, {U'∋', "contains"}, {U'∀', "for all"},
    {U'∃', "exists"}, {U'∅', "empty"}, {U'∇', "nabla"}, {U'∑', "Sum"}, {U'∏', "Prod"},
    {U'∫', "Int"}, {U'∴', ".:."}, {U'⊕', "(+)"}, {U'⊗', "(x)"}, {U'⊥', "_|_"}, {U'◊', "<>"},
    {U'ℵ', "aleph"}, {U'ℑ', "Im"}, {U'ℜ', "Re"}, {U'℘', "P"},
    // Greek letters by their names.
    {U'Α', "Alpha"}, {U'Β', "Beta"}, {U'Γ', "Gamma"}, {U'Δ', "Delta"}, {U'Ε', "Epsilon"},
    {U'Ζ', "Zeta"}, {U'Η', "Eta"}, {U'Θ', "Theta"}, {U'Ι', "Iota"}, {U'Κ', "Kappa"},
    {U'Λ', "Lambda"}, {U'Μ', "Mu"}, {U'Ν', "Nu"}, {U'Ξ', "Xi"}, {U'Ο', "Omicron"}, {U'Π', "Pi"},
    {U'Ρ', "Rho"}, {U'Σ', "Sigma"}, {U'Τ', "Tau"}, {U'Υ', "Upsilon"}, {U'Φ', "Phi"},
    {U'Χ', "Chi"}, {U'Ψ', "Psi"}, {U'Ω', "Omega"}, {U'α', "alpha"}, {U'β', "beta"},
    {U'γ', "gamma"}, {U'δ', "delta"}, {U'ε', "epsilon"}, {U'ζ', "zeta"}, {U'η', "eta"},
    {U'θ', "theta"}, {U'ι', "iota"}, {U'κ', "kappa"}, {U'λ', "lambda"}, {U'μ', "mu"},
    {U'ν', "nu"}, {U'ξ', "xi"}, {U'ο', "omicron"}, {U'π', "pi"}, {U'ρ', "rho"},
    {U'ς', "sigma"}, {U'σ', "sigma"}, {U'τ', "tau"}, {U'υ', "upsilon"}, {U'φ', "phi"},
    {U'χ', "chi"}, {U'ψ', "psi"}, {U'ω', "omega"}, {U'ϑ', "theta"}, {U'ϒ', "Upsilon"},
    {U'ϖ', "pi"},
};
// clang-format on

}  // namespace nearest

// A combining mark, such as the stress accent of teaching texts, belongs to the letter before it,
// which is all that our code page can show, and a character of no width has no form at all: they
// are dropped, not made signs of their own that would cut a word.
constexpr bool IsDropped(char32_t point) {
  return (point >= U'\u0300' && point <= U'\u036F') || (point >= U'\u0483' && point <= U'\u0489') ||
         (point >= U'\u200B' && point <= U'\u200F') || point == U'\u2060' || point == U'\uFEFF';
}

// What has no near form becomes "?".
constexpr char NearestInOurs(char32_t point) {
  for (const auto& [near_point, ours] : nearest::kNearForms) {
    if (near_point == point) return ours;
  }
  return FromUnicode(point).value_or(nearest::kUnknown);
}

// Empty for a character that is one of ours, or none.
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
