// What the characters and the escape sequences of a terminal mean as keys.
#pragma once

#include <optional>
#include <vector>

#include "platform/api/keyboard.h"

namespace platform {

// A character, a control code, or one of the kitty protocol's numbers for keys. With Ctrl or Alt a
// letter of any layout counts by its place.
std::optional<KeyPress> KeyOfCode(char32_t code, ShiftFlags flags);

// ESC [ parameters final
std::optional<KeyPress> KeyOfCsi(const std::vector<int>& parameters, char final_byte);

// ESC O parameter final
std::optional<KeyPress> KeyOfSs3(int modifiers, char final_byte);

// ESC [ [ letter, on the Linux console.
std::optional<KeyPress> KeyOfConsoleFunction(char letter);

}  // namespace platform
