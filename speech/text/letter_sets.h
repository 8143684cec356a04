// The classes of letters that the reading rules tell apart. The sets hold capitals only.
#pragma once

#include "base/char_set.h"
#include "base/code_page.h"
#include "base/letters.h"

namespace speech {

inline constexpr base::CharSet kLatinVowels("AEIOUY");
inline constexpr base::CharSet kCyrillicVowels("АЕИОУЫЭЮЯЁЄІЇ"_cp);
inline constexpr base::CharSet kVowels = kLatinVowels | kCyrillicVowels;
// The vowels that a Ukrainian apostrophe parts from the consonant before them.
inline constexpr base::CharSet kIotatedVowels("ЮЯЄЇ"_cp);

// The hard and the soft sign count as consonants.
constexpr bool IsConsonant(char c) {
  return base::IsLetter(c) && !kVowels.Has(base::UpperLetter(c));
}
constexpr bool IsApostrophe(char c) { return c == '\'' || c == '`'; }

}  // namespace speech
