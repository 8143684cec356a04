/*
 * Reads a directory into a filtered and sorted list, and shortens paths and sizes to the space the
 * dialog has for them.
 */
#include "viewer/dialogs/directory_listing.h"

#include <algorithm>
#include <tuple>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/text.h"
#include "viewer/text/numbers.h"

namespace viewer {
namespace {

constexpr std::size_t kMaxTitleLength = 24;
constexpr std::size_t kRootLength = 3;
constexpr std::string_view kEllipsis = "...";
constexpr std::int64_t kFirstSizeInKilobytes = 10'000'000;
constexpr std::size_t kSizeWidth = 9;

}  // namespace

base::Result<Listing> ListDirectory(platform::Files& files, std::string_view directory,
                                    std::string_view mask, const ListingOptions& options) {
  base::Result<Listing> found = files.Search(base::JoinPath(directory, "*.*"));
  // kNoMoreFiles means that nothing was found, which gives an empty list and not an error.
  if (!found && found.Error() != base::DosError::kNoMoreFiles) return found.Error();
  Listing listing = std::move(found).ValueOr({});
  std::erase_if(listing, [&](const platform::DirEntry& entry) {
    if (entry.IsHidden() && !options.ShowHidden) return true;
    if (entry.name == kParentName) return !options.with_parent;
    // The mask applies to files only. That is why the search asks for "*.*": directories stay
    // visible under any mask.
    return entry.IsDirectory() ? entry.name == "." : !base::MatchesMask(entry.name, mask);
  });
  std::ranges::sort(listing, {}, [&](const platform::DirEntry& entry) {
    const std::string_view extension = options.SortByName ? "" : base::ExtensionOf(entry.name);
    // False sorts before true, which puts directories first.
    return std::pair(!entry.IsDirectory(), std::string(extension) + entry.name);
  });
  return listing;
}

std::string ShortenDirectory(std::string directory) {
  // "C:\PROJECTS\VIEWER\SOURCE\DOC" has 29 characters; its first directory gives way to the
  // ellipsis, and "C:\...\VIEWER\SOURCE\DOC" fits with 24. Later rounds search from index 7,
  // behind "C:\...\", so that each swallows one more directory.
  for (std::size_t from = kRootLength; directory.size() > kMaxTitleLength;
       from = kRootLength + kEllipsis.size() + 1) {
    const std::size_t backslash = directory.find('\\', from);
    if (backslash == directory.npos) break;
    directory.replace(kRootLength, backslash - kRootLength, kEllipsis);
  }
  // Cuts a path that is still too long when no backslash is left to shorten at.
  return directory.substr(0, kMaxTitleLength);
}

std::string SizeColumn(const platform::DirEntry& entry) {
  if (entry.IsDirectory()) return entry.name == kParentName ? "<КАТАЛОГ>"_cp : ">КАТАЛОГ<"_cp;
  // 9,999,999 is still shown in bytes, while 10,000,000 becomes 9765 with a "k", as the division
  // drops the remainder.
  return base::PadLeft(entry.size < kFirstSizeInKilobytes ? FormatNumber(entry.size)
                                                          : FormatNumber(entry.size / 1024) + 'k',
                       kSizeWidth);
}

}  // namespace viewer
