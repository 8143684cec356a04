// What is said for a sign that is not a pause.
#pragma once

#include <string>

#include "speech/settings.h"
#include "speech/text/place.h"

namespace speech {

// A character without a rule of its own is given as it is.
std::string SymbolWords(const Place& at, const SpeechSettings& settings, const Profile& profile);

}  // namespace speech
