// The names in a directory, turned into the lines of the two panels. Line 1 of each is a
// header. A full panel leaves out the names that no longer fit.
#pragma once

#include <string_view>
#include <vector>

#include "filemanager/lists/line_buffer.h"
#include "platform/api/files.h"

namespace filemanager {

inline constexpr Capacity kFilesPanelCapacity{.lines = 520, .characters = 5500};
inline constexpr Capacity kDirsPanelCapacity{.lines = 500, .characters = 4300};
inline constexpr int kPanelsBytes = kFilesPanelCapacity.Bytes() + kDirsPanelCapacity.Bytes();

// The directory's own path, then each subdirectory with a final "\".
LineBuffer ScanSubdirectories(std::string_view directory,
                              const std::vector<platform::ListedName>& found);
// The mask, then each file that it matches.
LineBuffer ScanFiles(std::string_view mask, const std::vector<platform::ListedName>& found);

}  // namespace filemanager
