/*
 * Takes one listing of a Linux directory and answers for it which item a DOS name means and under
 * which DOS name an item shows. Read fills the list of items, and the other methods work on that
 * list, so an item made later is not seen until the next Read. Sizes, times and attributes are not
 * in the list; they are fetched from the disk when an entry is described. For work on a whole
 * folder, each item's short names become claims, which are sorted so that equal names lie side by
 * side; this shows clashes and gives the sorted order too.
 */
#include "platform/machine/drives/folder.h"

#include <dirent.h>
#include <endian.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <memory>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/letters.h"
#include "platform/machine/drives/linux_file.h"
#include "platform/machine/drives/short_names.h"

namespace platform {
namespace {

// `tm` counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1. The result
// depends on the time zone of the process.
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

// Looks at the item itself first and at the target only if it is a link, so `is_link` stays true
// while size, time and permissions are the target's. `path` is relative to `directory`, and
// `linux_name` comes separately because `path` may be a whole path.
std::optional<DirEntry> DescribeAt(int directory, const char* path, std::string linux_name) {
  struct stat status;
  if (fstatat(directory, path, &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  DirEntry entry = {.is_link = S_ISLNK(status.st_mode), .linux_name = std::move(linux_name)};
  if (struct stat target; entry.is_link && fstatat(directory, path, &target, 0) == 0) {
    // When the target is missing, `status` remains that of the link, which leads to the S_ISLNK
    // case below with size 0.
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
  // Goes by the item's own name, not by that of a link's target.
  if (entry.linux_name.starts_with('.')) entry.attributes |= DirEntry::kHidden;
  entry.packed_time = PackedLocalTime(status.st_mtime);
  entry.stamp = {status.st_mtim.tv_sec, static_cast<std::int32_t>(status.st_mtim.tv_nsec),
                 static_cast<std::uint16_t>(status.st_mode & ACCESSPERMS)};
  return entry;
}

// One of the short names of an item. Small and quick to compare, since a large folder has more than
// a hundred thousand of them to sort.
struct Claim {
  Claim(std::string_view short_name, int rank, std::size_t item) : rank(rank), item(item) {
    // Eight characters, a dot and three more fill the array exactly, leaving no zero byte at the
    // end; hence the strnlen in Name. Shorter names keep the zeros from the initializer.
    short_name.copy(name.data(), name.size());
  }

  std::string Name() const { return {name.data(), strnlen(name.data(), name.size())}; }
  // Orders as the name does.
  std::pair<std::uint64_t, std::uint32_t> Key() const {
    // Read as big-endian numbers, the first character weighs most, so comparing two integers gives
    // the order of comparing byte by byte. The zero padding puts "AB" before "ABC".
    std::uint64_t head;
    std::uint32_t tail;
    std::memcpy(&head, name.data(), sizeof head);
    std::memcpy(&tail, name.data() + sizeof head, sizeof tail);
    return {be64toh(head), be32toh(tail)};
  }

  std::array<char, 12> name{};
  // Two bits hold ranks 0 to 3 and thirty bits about a billion items. Together with the name a
  // claim takes 16 bytes; an item with more than four short names would not fit.
  std::uint32_t rank : 2;  // The place in the item's ShortNames.
  std::uint32_t item : 30;
};

// Every short name of every item.
template <typename Items>
std::vector<Claim> ClaimsOf(const Items& items) {
  // A template because Folder::Item is private and cannot be named here. `item` is the index into
  // `items`, so claims are valid only as long as that list is unchanged.
  std::vector<Claim> claims;
  claims.reserve(items.size() * ShortNames().size());
  for (std::size_t item = 0; item < items.size(); ++item) {
    const ShortNames names = ShortNamesOf(items[item].linux_name);
    for (int rank = 0; rank < std::ssize(names); ++rank) {
      if (!names[rank].empty()) claims.emplace_back(names[rank], rank, item);
    }
  }
  return claims;
}

// Leaves each item with one claim, the most readable that no other item makes, and sorts them.
void Settle(std::vector<Claim>& claims, std::size_t item_count) {
  // After sorting, a name made twice has its twin directly before or after it, so looking at the
  // two neighbours is enough. If items 0 and 1 both claim "A" at rank 0, and "B" and "C" at rank
  // 1, "A" is shared and they end up with "B" and "C".
  std::ranges::sort(claims, {}, &Claim::Key);
  // Starts at the last rank, which an item keeps when all its earlier names are shared or empty.
  // ShownName falls back on the same one.
  std::vector<std::uint8_t> best_ranks(item_count, ShortNames().size() - 1);
  for (std::size_t i = 0; i < claims.size(); ++i) {
    const Claim& claim = claims[i];
    const bool shared = (i > 0 && claims[i - 1].name == claim.name) ||
                        (i + 1 < claims.size() && claims[i + 1].name == claim.name);
    if (!shared && claim.rank < best_ranks[claim.item]) best_ranks[claim.item] = claim.rank;
  }
  // Erasing keeps the order, so the claims stay sorted by name.
  std::erase_if(claims, [&](const Claim& claim) { return claim.rank != best_ranks[claim.item]; });
}

}  // namespace

Result<Folder> Folder::Read(const std::filesystem::path& path) {
  const std::unique_ptr<DIR, int (*)(DIR*)> stream(opendir(path.c_str()), closedir);
  // LastError would make kFileNotFound of ENOENT, but here it is the directory that is missing.
  if (!stream) return errno == ENOENT ? DosError::kPathNotFound : LastError();
  Folder folder;
  folder.path_ = path;
  // readdir gives null both at the end and on failure, and only errno tells them apart. It must be
  // cleared before each call, since the work in the loop may set it.
  for (const dirent* entry; errno = 0, entry = readdir(stream.get());) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") folder.items_.push_back({std::string(name), entry->d_type});
  }
  if (errno != 0) return DosError::kReadFault;
  return folder;
}

Result<std::string> Folder::Lookup(std::string_view dos_name) const {
  const std::string upper_name = base::UpperLetters(dos_name);
  const auto fits = [&](const Item& item) { return AnswersTo(item.linux_name, upper_name); };
  const auto first = std::ranges::find_if(items_, fits);
  if (first == items_.end()) return DosError::kFileNotFound;
  // A second match makes the name ambiguous; it is refused rather than letting the order of the
  // directory decide which file is meant.
  if (std::any_of(first + 1, items_.end(), fits)) return DosError::kAccessDenied;
  return first->linux_name;
}

// An 8.3 name answers to the items whose short names it is. Other names are rare enough to be
// looked up one by one; a name that is spelt as it stands on the disk needs no other.
std::vector<Result<std::string>> Folder::LookupAll(std::span<const std::string> dos_names) const {
  // One sort serves all the names, each of which then costs a binary search instead of a pass over
  // all items. All claims are kept here, without Settle, since an item answers to each of its
  // short names.
  std::vector<Claim> claims = ClaimsOf(items_);
  std::ranges::sort(claims, {}, &Claim::Key);
  const auto claimed = [&](std::string_view upper_name) -> Result<std::string> {
    const auto claimants =
        std::ranges::equal_range(claims, Claim(upper_name, 0, 0).Key(), {}, &Claim::Key);
    if (claimants.empty()) return DosError::kFileNotFound;
    const std::size_t item = claimants.front().item;
    const auto of_item = [&](const Claim& claim) { return claim.item == item; };
    // Several claims are no clash if they all belong to one item.
    if (!std::ranges::all_of(claimants, of_item)) return DosError::kAccessDenied;
    return items_[item].linux_name;
  };

  std::vector<Result<std::string>> found;
  // Gives one result for each name, in the same order, so that callers can pair them by index.
  found.reserve(dos_names.size());
  for (const std::string& dos_name : dos_names) {
    const std::string upper_name = base::UpperLetters(dos_name);
    const std::string spelt = base::ToUtf8(dos_name);
    if (base::HasWildcards(dos_name) || IsDeviceName(upper_name)) {
      found.push_back(DosError::kPathNotFound);  // No path may end in them.
    } else if (IsShortName(upper_name)) {
      found.push_back(claimed(upper_name));
    } else if (std::ranges::find(items_, spelt, &Item::linux_name) != items_.end()) {
      found.push_back(spelt);
    } else {
      found.push_back(Lookup(dos_name));
    }
  }
  return found;
}

std::string Folder::ShownName(std::string_view linux_name) const {
  const ShortNames names = ShortNamesOf(linux_name);
  // Tries the names in order of rank and takes the first that is not ambiguous. The search stops
  // before the last name, so when none fits the iterator points to that last one, which is taken
  // unchecked and can be dereferenced.
  return *std::find_if(names.begin(), names.end() - 1, [&](const std::string& name) {
    return !name.empty() && Lookup(name).Error() != DosError::kAccessDenied;
  });
}

std::vector<ListedName> Folder::Names() const {
  std::vector<Claim> claims = ClaimsOf(items_);
  Settle(claims, items_.size());

  std::vector<ListedName> names;
  names.reserve(claims.size());
  for (const Claim& claim : claims) {
    const auto& [linux_name, type] = items_[claim.item];
    // For these types the listing already says enough, which saves a system call for each item.
    if (type == DT_REG || type == DT_DIR) {
      names.push_back({claim.Name(), linux_name, type == DT_DIR});
    } else if (const std::optional<DirEntry> entry = Describe(path_ / linux_name)) {
      // A link, or a file system that keeps no types in its directories.
      names.push_back({claim.Name(), linux_name, entry->IsDirectory()});
    }
  }
  return names;
}

std::vector<DirEntry> Folder::Matching(std::string_view mask) const {
  // Items are described relative to this descriptor, so the path of the folder is not walked again
  // for each one. O_PATH needs no read permission on the directory.
  const Descriptor directory(open(path_.c_str(), O_PATH | O_CLOEXEC));
  std::vector<DirEntry> entries;
  entries.reserve(items_.size());
  for (const auto& [name, linux_name, is_directory] : Names()) {
    // The mask is tested on the DOS name and before the item is described, so only matches cost a
    // system call. A match that has been deleted since Read is left out.
    if (!base::MatchesMask(name, mask)) continue;
    if (auto entry = DescribeAt(directory.Number(), linux_name.c_str(), linux_name)) {
      entry->name = name;
      entries.push_back(std::move(*entry));
    }
  }
  return entries;
}

std::optional<DirEntry> Describe(const std::filesystem::path& path) {
  return DescribeAt(AT_FDCWD, path.c_str(), path.filename());
}

}  // namespace platform
