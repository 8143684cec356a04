#include "filemanager/panels/directory_scan.h"

#include "base/dos_path.h"

namespace filemanager {

using platform::DirEntry;

LineBuffer ScanSubdirectories(std::string_view directory, const std::vector<DirEntry>& found) {
  LineBuffer lines(ListMode::kChoice, kDirsPanelCapacity);
  lines.AddBufferLine(std::string(directory) + '\\');
  for (const DirEntry& entry : found) {
    if (entry.IsDirectory() && entry.name != "." && entry.name != "..") {
      lines.AddBufferLine(entry.name + '\\');
    }
  }
  return lines;
}

FileListing ScanFiles(std::string_view mask, const std::vector<DirEntry>& found) {
  FileListing listing{.entries = {FileEntry{}}};
  listing.lines.AddBufferLine(mask);
  for (const DirEntry& entry : found) {
    if (entry.name == ".") listing.entries.front().packed_time = entry.packed_time;
    if (entry.IsDirectory() || !base::MatchesMask(entry.name, mask)) continue;
    listing.entries.front().size += entry.size;
    if (listing.lines.AddBufferLine(entry.name, static_cast<int>(listing.entries.size()))) {
      listing.entries.push_back({entry.packed_time, entry.size});
    }
  }
  return listing;
}

}  // namespace filemanager
