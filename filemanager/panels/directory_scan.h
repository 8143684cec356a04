// What a directory search gives, turned into the lines of the two panels. Line 1 of each is a
// header. A full panel leaves out the names that no longer fit.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "filemanager/lists/line_buffer.h"
#include "platform/api/files.h"

namespace filemanager {

inline constexpr Capacity kFilesPanelCapacity{.lines = 520, .characters = 5500};
inline constexpr Capacity kDirsPanelCapacity{.lines = 500, .characters = 4300};

struct FileEntry {
  std::optional<std::uint32_t> packed_time;
  std::int64_t size = 0;
};

struct FileListing {
  const FileEntry& EntryOf(int line) const { return entries.at(lines.Tag(line)); }

  LineBuffer lines{ListMode::kChoice, kFilesPanelCapacity};
  // By the lines' tags. The mask's entry has the time of the directory itself, which a root
  // lacks, and the size of all the files found.
  std::vector<FileEntry> entries;
};

// The directory's own path, then each subdirectory with a final "\".
LineBuffer ScanSubdirectories(std::string_view directory,
                              const std::vector<platform::DirEntry>& found);
// The mask, then each file that it matches.
FileListing ScanFiles(std::string_view mask, const std::vector<platform::DirEntry>& found);

}  // namespace filemanager
