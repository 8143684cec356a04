// The names of the signs that Windows-1251 has and our code page lacks.
#pragma once

#include <optional>
#include <string_view>

namespace speech {

// A converted text keeps the signs 80h-AFh at B0h-DFh and the signs B0h-BFh at F0h-FFh.
std::optional<std::string_view> WindowsSignName(char converted);

}  // namespace speech
