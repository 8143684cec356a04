// Russian words as espeak-ng phonemes: the only way to make it stress the vowel that we mark.
#pragma once

#include <string>
#include <string_view>

#include "base/code_page.h"

namespace platform {

inline constexpr char kStressMark = '+';
inline constexpr std::string_view kVowels = "аеёиоуыэюя"_cp;

// The word is small Russian letters, with a stress mark after each stressed vowel.
std::string PhonemesOfWord(std::string_view word);

// A consonant as it sounds by itself.
std::string_view PhonemeOfConsonant(char consonant);

}  // namespace platform
