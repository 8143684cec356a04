// The keys file, which binds hot keys anew: lines such as "Larger = [Ctrl] [Alt] [F1]".
#pragma once

#include <optional>
#include <string_view>

#include "magnifier/keys/hot_keys.h"

namespace magnifier {

// Gives the number of a bad line, counted from 1; the hot keys then stay as they were.
std::optional<int> LoadKeysFile(std::string_view bytes, HotKeys& hot_keys);

}  // namespace magnifier
