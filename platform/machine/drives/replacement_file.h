// The safe way to replace a file: at every moment its name holds the old or the new content, whole.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/api/files.h"

namespace platform {

// See Files::Replace. An empty `backup` is none. Without a stamp the old permissions are kept.
OpenFile OpenReplacement(const std::filesystem::path& path,
                         const std::filesystem::path& backup = {},
                         const std::optional<FileStamp>& stamp = std::nullopt);

DosError ReplaceByLink(const std::filesystem::path& path, std::string_view link_text);

// A hidden name that nothing has, in the same directory and so on the same file system.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& path);

}  // namespace platform
