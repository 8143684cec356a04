// Which text each working copy belongs to. Two texts may need one copy name (LETTER.TXT and
// LETTER.OLD both give LETTER.RAB), so a copy's name alone does not tell whose it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/files.h"

namespace editor {

// A copy belongs to the full path of its text's file, or, for a text without a name, to
// NamelessOwner of its window.
std::string NamelessOwner(int window);
bool IsNamelessOwner(std::string_view owner);
bool IsSameOwner(platform::Files& files, std::string_view one, std::string_view other);

// Kept in C:\TALK\RAB.LST, a line for each copy: the copy's full path, "|" and its owner. A copy
// that is gone is dropped at the next change. Where C:\TALK takes no record, a RAB.LST of the same
// lines beside the copy does, so that the copy is still announced.
class CopyRecord {
 public:
  static constexpr std::string_view kPath = "C:\\TALK\\RAB.LST";

  struct Entry {
    std::string copy, owner;
  };

  explicit CopyRecord(platform::Files& files) : files_(files) {}

  // Every copy that the record names and that exists, once; also from the records beside these
  // paths.
  std::vector<Entry> Entries(const std::vector<std::string>& beside);

  // Nothing for a copy that the record does not know.
  std::optional<std::string> OwnerOf(std::string_view copy);
  // The copies of this owner that exist.
  std::vector<std::string> CopiesOf(std::string_view owner);
  void Note(std::string_view copy, std::string_view owner);
  void Forget(std::string_view copy);

 private:
  // The main record, and those beside the copies of these paths.
  std::vector<Entry> Read(const std::vector<std::string>& beside);
  std::vector<Entry> ReadFile(std::string_view path);
  platform::DosError Write(std::string_view path, std::vector<Entry> entries);
  // Empty where the folder has a file of that name that is no record.
  std::string RecordBeside(std::string_view copy);

  platform::Files& files_;
};

}  // namespace editor
