// Reading, saving and splitting text files. A save that fails leaves the old file whole.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "editor/text/line_store.h"
#include "platform/api/files.h"

namespace editor {

using platform::DosError;

enum class LoadStatus { kLoaded, kMissing, kUnreadable, kNoLines, kNoCharacters };

struct LoadResult {
  bool TooLarge() const {
    return status == LoadStatus::kNoLines || status == LoadStatus::kNoCharacters;
  }
  bool NotRead() const {
    return status == LoadStatus::kMissing || status == LoadStatus::kUnreadable;
  }
  // The file holds something that the text does not.
  bool Incomplete() const {
    return line_cut || (status != LoadStatus::kLoaded && status != LoadStatus::kMissing);
  }

  LoadStatus status = LoadStatus::kLoaded;
  bool line_cut = false;
};

// Appends the file's lines to the text; those read before a failure stay.
LoadResult LoadTextFile(platform::Files& files, std::string_view path, LineStore& text);
// With a `backup_path` the old file is kept under that name.
DosError SaveTextFile(platform::Files& files, const LineStore& text, std::string_view path,
                      std::string_view backup_path = {});
// Creates the file when there is none.
DosError AppendTextFile(platform::Files& files, const LineStore& text, std::string_view path);

struct SplitResult {
  enum Status { kDone, kUnreadable, kPieceFailed };

  Status status = kDone;
  int pieces = 0;  // Those that were written.
  bool line_cut = false;
  // Why the next piece failed: the disk's error, or its name is the file's own or an earlier
  // piece's.
  DosError error = DosError::kNone;
  bool name_taken = false;
};

// Cuts a file into pieces that each fit a window with room to spare, between paragraphs if it can.
// A piece that is there already is never replaced: it may hold the user's edits. It is `kept` when
// it differs from what the split would write.
SplitResult SplitLargeFile(platform::Files& files, std::string_view path,
                           const std::function<void(int piece, bool kept)>& done);

}  // namespace editor
