// Digit strings as Russian words. espeak-ng's own numbers will not do: it reads a million as a
// thousand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Small letters with stress marks. Leading zeros are named one by one, as is every digit of a
// number beyond the trillions.
std::vector<std::string> CardinalWords(std::string_view digits);

}  // namespace platform
