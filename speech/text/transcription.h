// From any text to what the driver can pronounce: mostly Cyrillic capitals, stress marks, digits,
// blanks and commas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "speech/settings.h"

namespace speech {

// At least one piece, and none longer than the driver takes.
std::vector<std::string> Transcribe(std::string_view text, const SpeechSettings& settings,
                                    const Profile& profile = {});

}  // namespace speech
