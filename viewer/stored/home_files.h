// Where the viewer keeps its own files.
#pragma once

#include <string>
#include <string_view>

#include "platform/api/process.h"

namespace viewer {

inline constexpr std::string_view kHomeDir = platform::kProgramDir;

inline std::string HomeFile(std::string_view name) { return std::string(kHomeDir).append(name); }

}  // namespace viewer
