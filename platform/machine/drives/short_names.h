// The 8.3 names that a Linux name answers to. Each depends on that name alone, never on its
// neighbours, so a name that was noted yesterday still means the same file.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {

// One to eight name characters, and perhaps a dot and one to three more.
bool IsShortName(std::string_view dos_name);
bool IsDeviceName(std::string_view dos_name);

// From the most to the least readable: the name itself (empty unless it is fit for DOS), its alias
// "ABCD~XYZ.EXT", and its longer alias "A~UVWXYZ.EXT".
using ShortNames = std::array<std::string, 3>;
ShortNames ShortNamesOf(std::string_view linux_name);

// Whether the name is the Linux name in upper case, or one of its aliases. An entry answers to its
// aliases even while it shows as itself: when two twins are marked and the first is deleted, the
// mark of the second must still lead to it.
bool AnswersTo(std::string_view linux_name, std::string_view upper_name);

}  // namespace platform
