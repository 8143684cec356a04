// For work on many marks at once. Every use of an ordinary path reads each directory along it,
// which for hundreds of marks in a large directory adds up to seconds.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/api/files.h"

namespace filemanager {

// Reads each directory once, so it is made anew for every command.
class ExactPaths {
 public:
  // The directories of `marks` are each read once, for all their marks together; any other path
  // costs a reading of its own.
  explicit ExactPaths(platform::Files& files, std::span<const std::string> marks = {});

  // A path to the same item that needs no reading. A name that leads to no item, or to several,
  // stays as it is.
  std::string Of(std::string_view full_path);
  // Whether the item that a mark names no longer exists under any name that leads to it; for a
  // pattern, its directory.
  bool IsGone(std::string_view mark);

 private:
  struct Directory {
    std::string exact_path;
    platform::DosError error = platform::DosError::kNone;  // Of reading it.
    // By the upper case of the DOS name.
    std::unordered_map<std::string, base::Result<std::string>> linux_names;
  };

  // The Linux name of the last name of the path; nothing for a root.
  base::Result<std::string> LinuxNameOf(std::string_view full_path);
  Directory& Read(const std::string& full_path, std::span<const std::string> names);

  platform::Files& files_;
  std::map<std::string, Directory> directories_;
};

}  // namespace filemanager
