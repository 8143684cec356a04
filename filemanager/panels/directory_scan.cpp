/*
 * Splits one directory listing into a panel of subdirectories and a panel of matching files, each
 * begun by its header.
 */
#include "filemanager/panels/directory_scan.h"

#include "base/dos_path.h"

namespace filemanager {

using platform::ListedName;

LineBuffer ScanSubdirectories(std::string_view directory, const std::vector<ListedName>& found) {
  LineBuffer lines(ListMode::kChoice, kDirsPanelCapacity);
  // CurrentDir has no final backslash, so the root "C:" is shown as "C:\" and "C:\WORK" as
  // "C:\WORK\".
  lines.AddBufferLine(std::string(directory) + '\\');
  for (const ListedName& item : found) {
    if (item.is_directory) lines.AddBufferLine(item.name + '\\');
  }
  return lines;
}

LineBuffer ScanFiles(std::string_view mask, const std::vector<ListedName>& found) {
  LineBuffer lines(ListMode::kChoice, kFilesPanelCapacity);
  lines.AddBufferLine(mask);
  for (const ListedName& item : found) {
    if (!item.is_directory && base::MatchesMask(item.name, mask)) lines.AddBufferLine(item.name);
  }
  return lines;
}

}  // namespace filemanager
