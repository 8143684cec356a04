// Numbers: read from what was typed, and put into words for the voice.
#pragma once

#include <string>
#include <string_view>

#include "tutor/engine/text/profile.h"

namespace tutor {

// 65203 in sixteen bits: no item, pupil or count has it.
inline constexpr int kNotANumber = -333;

struct ParsedNumber {
  int value = kNotANumber;
  std::string complaint;  // What to say about a text that is no number.
};

// Signed sixteen bits; larger numbers wrap.
ParsedNumber ParseNumber(std::string_view text);

// The stem with the ending that follows 1, 2 to 4, or 5 and more.
std::string NounForCount(int count, std::string_view stem, std::string_view one,
                         std::string_view few, std::string_view many);
// The count before a feminine noun. Russian digits are left to the driver as far as it reads them
// right.
std::string CountWordFeminine(int count, Profile profile);

enum class Gender { kMasculine, kFeminine };
// Spelled for the Russian synthesizer. Seven digits or more stay digits.
std::string UkrainianNumberWords(std::string_view digits, Gender gender);

// For 1 to 199.
std::string OrdinalWordText(int number);

std::string DurationShort(int seconds, Profile profile);
std::string DurationInWords(int seconds, Profile profile);

}  // namespace tutor
