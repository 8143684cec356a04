// The keys of an exercise, written as a short text. Anywhere in it:
//   blank  the space bar        0  F1 to F10     6  Ins, Home, PgUp
//   й      Tab and Enter        1  the digits    7  Backspace, Del, End, PgDn
//   /      "/", and "?" too     8  the arrows    `  the vertical bar
// and each character after the first "_" adds the row or group of keys that begins with it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/api/key.h"

namespace tutor {

// A key that is named twice is in the list twice, and so is dictated more often.
std::vector<platform::Key> ParseKeySpec(std::string_view spec, bool capitals);

}  // namespace tutor
