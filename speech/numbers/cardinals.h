// A count with its noun. The driver reads digits as a masculine cardinal, so they are left to it
// wherever that is right. The template is described in numbers.h.
#pragma once

#include <string_view>

#include "speech/numbers/wording.h"

namespace speech {

enum class CountCase { kNominative, kAccusative };

// One phrase, but three for a fraction in the accusative.
Wording CardinalWording(double value, std::string_view count_template, CountCase count_case);

}  // namespace speech
