// The sound of a letter inside a word, in the Russian spelling that the driver reads. Nothing
// means that the letter goes to the driver as its own capital.
#pragma once

#include <optional>

#include "speech/text/place.h"

namespace speech {

std::optional<Reading> CyrillicSound(const Place& at, bool ukrainian);
std::optional<Reading> EnglishSound(const Place& at);
std::optional<Reading> GermanSound(const Place& at);

}  // namespace speech
