// The 8.3 names that a Linux name answers to. Each depends on that name alone, never on its
// neighbours, so a name that was noted yesterday still means the same file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One to eight name characters, and perhaps a dot and one to three more.
bool IsShortName(std::string_view dos_name);
bool IsDeviceName(std::string_view dos_name);

// The Linux name in upper case, when the code page has all its characters.
std::optional<std::string> CaseBlindForm(std::string_view linux_name);

// From the most to the least readable: the name itself (empty unless it is fit for DOS), its alias
// "ABCD~XYZ.EXT", and its longer alias "A~UVWXYZ.EXT".
using ShortNames = std::array<std::string, 3>;
ShortNames ShortNamesOf(std::string_view linux_name);

inline constexpr char kAliasMark = '~';

}  // namespace platform
