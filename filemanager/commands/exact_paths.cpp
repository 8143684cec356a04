#include "filemanager/commands/exact_paths.h"

#include <algorithm>

#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"

namespace filemanager {

std::string ExactPaths::Of(std::string_view full_path) {
  const std::string_view name = base::FileNameOf(full_path);
  if (name.empty()) return std::string(full_path);

  const Directory& directory = Read(std::string(base::DirectoryOf(full_path)));
  const auto bearers = BearersOf(directory, name);
  if (bearers.size() != 1) return directory.exact_path + std::string(name);
  return directory.exact_path + platform::ExactName(bearers.front().linux_name);
}

// From the listing that Of reads anyway: a look at each item would read its directory again.
bool ExactPaths::IsGone(std::string_view mark) {
  const std::string_view item =
      base::TrimRight(base::HasWildcards(mark) ? base::DirectoryOf(mark) : mark, "\\");
  const std::string_view name = base::FileNameOf(item);
  if (name.empty()) return false;  // The root of a drive.
  const Directory& directory = Read(std::string(base::DirectoryOf(item)));
  if (directory.error == platform::DosError::kFileNotFound ||
      directory.error == platform::DosError::kPathNotFound) {
    return true;
  }
  // A directory that cannot be read may still hold it; the command then says its own error.
  return !base::Failed(directory.error) && BearersOf(directory, name).empty();
}

std::span<const platform::ListedName> ExactPaths::BearersOf(const Directory& directory,
                                                            std::string_view name) {
  return std::ranges::equal_range(directory.names, base::UpperLetters(name), {},
                                  &platform::ListedName::name);
}

const ExactPaths::Directory& ExactPaths::Read(const std::string& full_path) {
  if (const auto known = directories_.find(full_path); known != directories_.end()) {
    return known->second;
  }
  const std::string exact_path = Of(base::TrimRight(full_path, "\\/")) + '\\';
  base::Result<std::vector<platform::ListedName>> names = files_.ListNames(exact_path);
  const platform::DosError error = names.Error();
  return directories_[full_path] = {exact_path, std::move(names).ValueOr({}), error};
}

}  // namespace filemanager
