/*
 * Turns DOS paths into exact ones and tells which marks have lost their item. The constructor
 * groups the marks by directory, so that one LookUp serves all the names in it, and Of and IsGone
 * then answer from directories_. Of and Read call each other up the path until they meet a root,
 * so a directory's exact path grows out of its parent's. Answers are kept as long as the object
 * lives, so later changes on the drive do not show in them.
 */
#include "filemanager/commands/exact_paths.h"

#include <vector>

#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"

namespace filemanager {
namespace {

// What a mark names: the item itself, or for a pattern its directory.
std::string_view ItemOf(std::string_view mark) {
  // Both "C:\A\*.TXT" and "C:\A\" give "C:\A". A root loses its backslash too, and callers know it
  // by its empty file name.
  return base::TrimRight(base::HasWildcards(mark) ? base::DirectoryOf(mark) : mark, "\\");
}

}  // namespace

ExactPaths::ExactPaths(platform::Files& files, std::span<const std::string> marks) : files_(files) {
  std::map<std::string, std::vector<std::string>> names_by_directory;
  for (const std::string& mark : marks) {
    const std::string_view item = ItemOf(mark);
    if (base::FileNameOf(item).empty()) continue;
    names_by_directory[std::string(base::DirectoryOf(item))].emplace_back(base::FileNameOf(item));
  }
  for (const auto& [directory, names] : names_by_directory) Read(directory, names);
}

std::string ExactPaths::Of(std::string_view full_path) {
  const std::string_view name = base::FileNameOf(full_path);
  if (name.empty()) return std::string(full_path);
  // This must come before the at() below: it enters the directory into directories_, and at()
  // throws for a missing key.
  const base::Result<std::string> linux_name = LinuxNameOf(full_path);
  const std::string& directory =
      directories_.at(std::string(base::DirectoryOf(full_path))).exact_path;
  if (!linux_name) return directory + std::string(name);
  return directory + platform::ExactName(*linux_name);
}

// By the drives' own rule, so a twin's alias still leads to it after the other twin has gone and
// it shows as itself.
bool ExactPaths::IsGone(std::string_view mark) {
  const std::string_view item = ItemOf(mark);
  if (base::FileNameOf(item).empty()) return false;  // The root of a drive.
  const platform::DosError error = LinuxNameOf(item).Error();
  const platform::DosError directory_error =
      directories_.at(std::string(base::DirectoryOf(item))).error;
  if (directory_error == platform::DosError::kFileNotFound ||
      directory_error == platform::DosError::kPathNotFound) {
    return true;
  }
  // A directory that cannot be read may still hold it; the command then says its own error.
  return !base::Failed(directory_error) && error == platform::DosError::kFileNotFound;
}

base::Result<std::string> ExactPaths::LinuxNameOf(std::string_view full_path) {
  const std::string name(base::FileNameOf(full_path));
  const std::string upper_name = base::UpperLetters(name);
  Directory& directory = Read(std::string(base::DirectoryOf(full_path)), {});
  if (const auto known = directory.linux_names.find(upper_name);
      known != directory.linux_names.end()) {
    return known->second;
  }
  return Read(std::string(base::DirectoryOf(full_path)), std::span(&name, 1))
      .linux_names.at(upper_name);
}

ExactPaths::Directory& ExactPaths::Read(const std::string& full_path,
                                        std::span<const std::string> names) {
  auto known = directories_.find(full_path);
  if (known == directories_.end()) {
    // For "C:\A\B" this asks for "C:\A", and that in turn for "C:", which has no file name and
    // comes back as it is.
    const std::string exact_path = Of(base::TrimRight(full_path, "\\/")) + '\\';
    known = directories_.emplace(full_path, Directory{.exact_path = exact_path}).first;
  }
  Directory& directory = known->second;
  // Without names the entry is made but the directory itself is not looked up, so its error stays
  // kNone.
  if (names.empty()) return directory;
  const auto found = files_.LookUp(directory.exact_path, names);
  directory.error = found.Error();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // When the whole lookup fails, each name takes over its error, so a repeated question is
    // answered without another reading.
    base::Result<std::string> linux_name = found.Error();
    if (found) linux_name = (*found)[i];
    directory.linux_names.insert_or_assign(base::UpperLetters(names[i]), std::move(linux_name));
  }
  return directory;
}

}  // namespace filemanager
