// Bookmark files: RQ.VBM, which holds the bookmarks of all documents, and the user's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/files.h"
#include "viewer/text/strings.h"

namespace viewer {

struct BookmarkRecord {
  static constexpr std::size_t kMaxNameLength = 23;

  // With `by_name_only` the directory does not count.
  bool BelongsTo(std::string_view document, bool by_name_only) const;

  std::string path;  // As StoredPath gives it.
  std::string name;
  LineNumber line = 1;
  std::int32_t position = 0;  // Its place in RQ.VBM, from 1. A saved copy keeps it.
};

using Bookmarks = std::vector<BookmarkRecord>;

std::string MainBookmarkFile();

// A missing file has none.
base::Result<Bookmarks> ReadBookmarks(platform::Files& files, std::string_view path);
std::string EncodeBookmarks(const Bookmarks& bookmarks);
// Replaces RQ.VBM, giving every record its place.
base::DosError WriteMainBookmarks(platform::Files& files, Bookmarks bookmarks);

// Removes those whose documents are gone, and gives their number.
std::size_t RemoveStaleBookmarks(platform::Files& files, Bookmarks& bookmarks);

}  // namespace viewer
