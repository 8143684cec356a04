// From the text of a DOS path to its names, and from those to a place in a Linux folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/files.h"
#include "platform/machine/drives/folder.h"

namespace platform {

// A path from a drive's root, without "." and "..", trailing blanks and final dots.
struct AbsolutePath {
  // Goes on along a path that has no drive. ".." stops at the root.
  void Follow(std::string_view path);
  // "DOC\A.TXT".
  std::string BelowRoot() const;
  std::string Text() const;

  char drive = 'C';
  std::vector<std::string> names;
};

// Where a path leads. Its directory exists; its last name need not.
struct Place {
  std::filesystem::path linux_path;
  // Empty for a root, and when the last name needed no looking up.
  std::optional<Folder> folder;
};

// Reads each directory on the way at most once. A name that is new is taken as it was given.
Result<Place> Resolve(const std::filesystem::path& root, const std::vector<std::string>& names);

// The names under which the steps of a Linux path below `root` show.
Result<std::vector<std::string>> ShownNames(const std::filesystem::path& root,
                                            const std::filesystem::path& linux_path);

// Whether `inner` is `outer` or lies in it, by their spelling alone.
bool LiesWithin(const std::filesystem::path& inner, const std::filesystem::path& outer);

}  // namespace platform
