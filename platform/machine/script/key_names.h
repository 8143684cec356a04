// The names by which a script calls keys.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/api/layouts.h"

namespace platform {

// "Ctrl+Shift+F5" gives the three keys in the order in which they go down.
std::optional<std::vector<KeyPlace>> ParseChord(std::string_view name);

}  // namespace platform
