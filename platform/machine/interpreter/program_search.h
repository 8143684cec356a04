// From the name in a command to the program or batch file that it means.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/api/files.h"

namespace platform {

// A name without a directory is looked for in the current one and then along `search_path`.
std::optional<std::string> FindRunnable(Files& files, std::string_view name,
                                        std::string_view search_path);

bool IsBatchFile(std::string_view path);

// The content of the NAME.EXE file that stands for one of our programs.
std::string ProgramMarker(std::string_view program);
// The name of the executable that the file stands for; nothing when it is not one of ours.
std::optional<std::string> ProgramBehind(Files& files, std::string_view path);

}  // namespace platform
