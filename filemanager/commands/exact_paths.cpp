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
  const auto bearers = std::ranges::equal_range(directory.names, base::UpperLetters(name), {},
                                                &platform::ListedName::name);
  if (bearers.size() != 1) return directory.exact_path + std::string(name);
  return directory.exact_path + platform::ExactName(bearers.front().linux_name);
}

bool ExactPaths::IsGone(std::string_view mark) {
  const std::string_view item =
      base::TrimRight(base::HasWildcards(mark) ? base::DirectoryOf(mark) : mark, "\\");
  if (base::FileNameOf(item).empty()) return false;  // The root of a drive.
  const platform::DosError error = files_.Find(Of(item)).Error();
  return error == platform::DosError::kFileNotFound || error == platform::DosError::kPathNotFound;
}

const ExactPaths::Directory& ExactPaths::Read(const std::string& full_path) {
  if (const auto known = directories_.find(full_path); known != directories_.end()) {
    return known->second;
  }
  const std::string exact_path = Of(base::TrimRight(full_path, "\\/")) + '\\';
  return directories_[full_path] = {exact_path, files_.ListNames(exact_path).ValueOr({})};
}

}  // namespace filemanager
