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

// Left to itself espeak-ng reads "сталь" as "стал" and "моё" without its glide.
bool IsMisreadAsText(std::string_view word);

// Marks the vowel that espeak-ng's `phonemes` of the word stress, if their syllables are the same.
std::string StressedLike(std::string word, std::string_view phonemes);

// A consonant as it sounds by itself.
std::string_view PhonemeOfConsonant(char consonant);

}  // namespace platform
