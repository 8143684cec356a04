// One reading of a Linux directory, and the DOS names of what is in it.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/files.h"

namespace platform {

class Folder {
 public:
  static Result<Folder> Read(const std::filesystem::path& path);

  // The Linux name that a DOS name means: kFileNotFound when none, kAccessDenied when several.
  Result<std::string> Lookup(std::string_view dos_name) const;
  // The same for many names, as the last names of paths: faster than Lookup when there are many
  // names in a large folder.
  std::vector<Result<std::string>> LookupAll(std::span<const std::string> dos_names) const;
  // The name under which a Linux name shows here.
  std::string ShownName(std::string_view linux_name) const;
  // These two are without "." and "..", and sorted by name.
  std::vector<ListedName> Names() const;
  std::vector<DirEntry> Matching(std::string_view mask) const;

 private:
  struct Item {
    std::string linux_name;
    unsigned char type;  // DT_REG, DT_DIR and so on.
  };

  std::filesystem::path path_;
  std::vector<Item> items_;
};

// All but the DOS name. Nothing for what is missing, or is neither file, directory nor link to one;
// a link that leads nowhere is an empty file.
std::optional<DirEntry> Describe(const std::filesystem::path& path);

}  // namespace platform
