// For work on many marks at once. Every use of an ordinary path reads each directory along it,
// which for hundreds of marks in a large directory adds up to seconds.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/files.h"

namespace filemanager {

// Reads each directory once, so it is made anew for every command.
class ExactPaths {
 public:
  explicit ExactPaths(platform::Files& files) : files_(files) {}

  // A path to the same item that needs no reading. A name that shows for no item, or for several,
  // stays as it is.
  std::string Of(std::string_view full_path);
  // Whether the item that a mark names is no longer there; for a pattern, its directory.
  bool IsGone(std::string_view mark);

 private:
  struct Directory {
    std::string exact_path;
    std::vector<platform::ListedName> names;               // Sorted by name.
    platform::DosError error = platform::DosError::kNone;  // Of reading it.
  };

  const Directory& Read(const std::string& full_path);
  static std::span<const platform::ListedName> BearersOf(const Directory& directory,
                                                         std::string_view name);

  platform::Files& files_;
  std::map<std::string, Directory> directories_;
};

}  // namespace filemanager
