// The safe way to replace a file: at every moment its name holds the old or the new content, whole.
#pragma once

#include <filesystem>

#include "platform/api/files.h"

namespace platform {

// See Files::Replace. An empty `backup` is none.
OpenFile OpenReplacement(const std::filesystem::path& path, const std::filesystem::path& backup);

// A hidden name that nothing has, in the same directory and so on the same file system.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& path);

}  // namespace platform
