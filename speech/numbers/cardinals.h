// A count with its noun. The driver reads digits as a masculine cardinal, so they are left to it
// wherever that is right. The template is described in numbers.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace speech {

enum class CountCase { kNominative, kAccusative };

// The phrases to speak: none for a silent template, three for a fraction in the accusative.
std::vector<std::string> CardinalPhrases(double value, std::string_view count_template,
                                         CountCase count_case);

}  // namespace speech
