#include "viewer/stored/file_access.h"

namespace viewer {

base::DosError ReadingError(platform::Files& files, std::string_view path) {
  const base::Result<platform::DirEntry> entry = files.Find(path);
  if (!entry) return entry.Error();
  // A link that leads nowhere is found, and then does not open.
  if (entry->IsDirectory()) return base::DosError::kAccessDenied;
  return files.Open(path, platform::OpenMode::kRead).Error();
}

}  // namespace viewer
