// The user's own copy of the shipped files, which is drive C:.
#pragma once

#include <filesystem>

namespace platform {

// Copies what the system folder lacks of the build's share/ tree, comparing names case-blind. It
// never overwrites, and a file appears whole or not at all. False when something could not be made.
bool FillSystemFolder(const std::filesystem::path& share_dir,
                      const std::filesystem::path& system_folder);

}  // namespace platform
