// The marked files and directories, as full paths in the order of marking. They live apart from
// the panels, so that the user can collect them from many directories and over many runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "filemanager/lists/line_buffer.h"
#include "platform/api/files.h"

namespace filemanager {

inline constexpr Capacity kMarkListCapacity{.lines = 600, .characters = 24300};

// A directory's mark ends in "\".
inline bool IsDirectoryMark(std::string_view path) { return path.ends_with('\\'); }

class MarkList {
 public:
  enum class Addition { kAdded, kListedAlready, kNoRoom };

  explicit MarkList(Capacity capacity = kMarkListCapacity)
      : capacity_(capacity), paths_(ListMode::kEditedText, capacity) {}

  // Paths are given without trailing blanks, and compared whatever their case.
  Addition AddMark(std::string_view path);
  void RemoveMark(std::string_view path);
  // In its place in the list; a mark that is listed already is not listed twice.
  void RenameMark(std::string_view path, std::string_view new_path);
  bool Has(std::string_view path) const;
  void Clear() { *this = MarkList(capacity_); }

  int Count() const { return paths_.LineCount(); }
  int DirectoryCount() const;
  int FileCount() const { return Count() - DirectoryCount(); }
  std::vector<std::string> Paths() const;

  // The text of a mark file: a heading, then a mark a line.
  std::string Text() const;
  // The user may have edited the text: lines that are no marks are passed over.
  void AddText(std::string_view text);

 private:
  Capacity capacity_;
  LineBuffer paths_;
};

// `name` is that of a file in the program's directory.
platform::DosError SaveMarkList(platform::Files& files, const MarkList& marks,
                                std::string_view name);
// Adds to the list. A file that cannot be read holds no marks.
void LoadMarkList(platform::Files& files, MarkList& marks, std::string_view name);

}  // namespace filemanager
