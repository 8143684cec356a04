// What the tutor calls characters and keys aloud.
#pragma once

#include <string>
#include <string_view>

#include "tutor/engine/text/profile.h"

namespace tutor {

// Each gives its argument back when it has no name for it.
std::string CharacterName(char character, Profile profile);
// The call word that tells a letter from those that sound like it.
std::string PhoneticWordFor(char character, Profile profile);
// For what stands between angle brackets in a text.
std::string_view TranscribeKeyName(std::string_view name);

}  // namespace tutor
