/*
 * Turns bookmark files into records and back, and matches records with documents. ReadBookmarks
 * and EncodeBookmarks have to keep the same fields in the same order and lengths. Removing stale
 * bookmarks changes only the list in memory; the file follows when the list is saved.
 */
#include "viewer/stored/bookmark_file.h"

#include "base/dos_path.h"
#include "base/record_fields.h"
#include "viewer/stored/home_files.h"
#include "viewer/stored/record_file.h"

namespace viewer {
namespace {

// 81 + 24 + 4 + 4: each text takes one byte more than its greatest length.
constexpr std::size_t kRecordSize = 113;

}  // namespace

bool BookmarkRecord::BelongsTo(std::string_view document, bool by_name_only) const {
  // The document's path is brought to its stored form first, since a long one would never equal
  // its shortened record.
  const std::string stored = StoredPath(document);
  return by_name_only ? UpperStr(base::FileNameOf(path)) == UpperStr(base::FileNameOf(stored))
                      : path == stored;
}

std::string MainBookmarkFile() { return HomeFile("RQ.VBM"); }

base::Result<Bookmarks> ReadBookmarks(platform::Files& files, std::string_view path) {
  const base::Result<Records> records = ReadRecords(files, path, kRecordSize);
  if (!records) return records.Error();
  Bookmarks bookmarks;
  for (const std::string& record : *records) {
    base::RecordReader reader(record);
    // The braces matter: they evaluate the reads from left to right, in the order of the fields in
    // the file.
    bookmarks.push_back({reader.Text(kStoredPathLength),
                         reader.Text(BookmarkRecord::kMaxNameLength), reader.Number<std::int32_t>(),
                         reader.Number<std::int32_t>()});
  }
  return bookmarks;
}

std::string EncodeBookmarks(const Bookmarks& bookmarks) {
  base::RecordWriter writer;
  for (const BookmarkRecord& bookmark : bookmarks) {
    writer.Text(bookmark.path, kStoredPathLength);
    writer.Text(bookmark.name, BookmarkRecord::kMaxNameLength);
    writer.Number<std::int32_t>(bookmark.line);
    writer.Number<std::int32_t>(bookmark.position);
  }
  return writer.Record();
}

base::DosError WriteMainBookmarks(platform::Files& files, Bookmarks bookmarks) {
  std::int32_t position = 0;
  // The list is a copy, so the caller's records keep their old positions.
  for (BookmarkRecord& bookmark : bookmarks) bookmark.position = ++position;
  return files.Save(MainBookmarkFile(), EncodeBookmarks(bookmarks));
}

std::size_t RemoveStaleBookmarks(platform::Files& files, Bookmarks& bookmarks) {
  const std::size_t before = bookmarks.size();
  for (std::size_t i = 0; i < bookmarks.size();) {
    // A shortened path cannot be looked for.
    if (IsShortened(bookmarks[i].path) || files.Find(bookmarks[i].path)) {
      ++i;
    } else {
      // The last record fills the gap and `i` stays, so that this record is tested next. The order
      // is not kept: A B C D without B becomes A D C.
      bookmarks[i] = bookmarks.back();
      bookmarks.pop_back();
    }
  }
  return before - bookmarks.size();
}

}  // namespace viewer
