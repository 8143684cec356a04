#include "platform/machine/drives/folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <memory>
#include <memory_resource>
#include <unordered_map>

#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"
#include "platform/machine/drives/linux_file.h"
#include "platform/machine/drives/short_names.h"

namespace platform {
namespace {

std::uint32_t PackedLocalTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  return PackTime({.year = local.tm_year + 1900,
                   .month = local.tm_mon + 1,
                   .day = local.tm_mday,
                   .hour = local.tm_hour,
                   .minute = local.tm_min,
                   .second = local.tm_sec});
}

std::optional<DirEntry> DescribeAt(int directory, const char* path, std::string linux_name) {
  struct stat status;
  if (fstatat(directory, path, &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  DirEntry entry = {.is_link = S_ISLNK(status.st_mode), .linux_name = std::move(linux_name)};
  if (struct stat target; entry.is_link && fstatat(directory, path, &target, 0) == 0) {
    status = target;
  }
  if (S_ISDIR(status.st_mode)) {
    entry.attributes = DirEntry::kDirectory;
  } else if (S_ISREG(status.st_mode)) {
    entry.attributes = DirEntry::kArchive | (IsReadOnly(status) ? DirEntry::kReadOnly : 0);
    entry.size = status.st_size;
  } else if (S_ISLNK(status.st_mode)) {
    entry.attributes = DirEntry::kArchive;
  } else {
    return std::nullopt;
  }
  if (entry.linux_name.starts_with('.')) entry.attributes |= DirEntry::kHidden;
  entry.packed_time = PackedLocalTime(status.st_mtime);
  entry.stamp = {status.st_mtim.tv_sec, static_cast<std::int32_t>(status.st_mtim.tv_nsec),
                 static_cast<std::uint16_t>(status.st_mode & ACCESSPERMS)};
  return entry;
}

// An entry answers to its aliases even while it shows as itself: when two twins are marked and the
// first is deleted, the mark of the second must still lead to it.
bool AnswersTo(std::string_view linux_name, const std::string& upper_name) {
  if (CaseBlindForm(linux_name) == upper_name) return true;
  return base::Contains(upper_name, kAliasMark) &&
         std::ranges::count(ShortNamesOf(linux_name), upper_name) > 0;
}

template <typename IsUnique>
const std::string& MostReadable(const ShortNames& names, IsUnique is_unique) {
  const auto usable = [&](const std::string& name) { return !name.empty() && is_unique(name); };
  return *std::find_if(names.begin(), names.end() - 1, usable);
}

}  // namespace

Result<Folder> Folder::Read(const std::filesystem::path& path) {
  const std::unique_ptr<DIR, int (*)(DIR*)> stream(opendir(path.c_str()), closedir);
  if (!stream) return errno == ENOENT ? DosError::kPathNotFound : LastError();
  Folder folder;
  folder.path_ = path;
  for (const dirent* entry; errno = 0, entry = readdir(stream.get());) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") folder.linux_names_.emplace_back(name);
  }
  if (errno != 0) return DosError::kReadFault;
  return folder;
}

Result<std::string> Folder::Lookup(std::string_view dos_name) const {
  const std::string upper_name = base::UpperLetters(dos_name);
  const auto fits = [&](const std::string& name) { return AnswersTo(name, upper_name); };
  const auto first = std::ranges::find_if(linux_names_, fits);
  if (first == linux_names_.end()) return DosError::kFileNotFound;
  if (std::any_of(first + 1, linux_names_.end(), fits)) return DosError::kAccessDenied;
  return *first;
}

std::string Folder::ShownName(std::string_view linux_name) const {
  return MostReadable(ShortNamesOf(linux_name), [&](const std::string& name) {
    return Lookup(name).Error() != DosError::kAccessDenied;
  });
}

std::vector<DirEntry> Folder::Matching(std::string_view mask) const {
  std::vector<ShortNames> names(linux_names_.size());
  std::ranges::transform(linux_names_, names.begin(), ShortNamesOf);
  std::pmr::monotonic_buffer_resource memory;
  std::pmr::unordered_map<std::string_view, int> bearers(names.size() * ShortNames().size(),
                                                         &memory);
  for (const ShortNames& forms : names) {
    for (const std::string& form : forms) ++bearers[form];
  }

  const Descriptor directory(open(path_.c_str(), O_PATH | O_CLOEXEC));
  std::vector<DirEntry> entries;
  entries.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& shown =
        MostReadable(names[i], [&](const std::string& name) { return bearers[name] == 1; });
    if (!base::MatchesMask(shown, mask)) continue;
    if (auto entry = DescribeAt(directory.Number(), linux_names_[i].c_str(), linux_names_[i])) {
      entry->name = shown;
      entries.push_back(std::move(*entry));
    }
  }
  return entries;
}

std::optional<DirEntry> Describe(const std::filesystem::path& path) {
  return DescribeAt(AT_FDCWD, path.c_str(), path.filename());
}

}  // namespace platform
