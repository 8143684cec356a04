// The name of a text's file, and the names of the files that lie beside it.
#pragma once

#include <string>
#include <string_view>

#include "platform/api/files.h"

namespace editor {

// A relative name keeps meaning the directory that was current when it was given.
struct FileName {
  bool IsEmpty() const { return typed.empty(); }

  std::string typed;   // What is shown, spoken and stored.
  std::string path;    // What is read and written.
  std::string folder;  // The directory that was current.
};

FileName Resolve(const platform::Files& files, std::string_view typed);
FileName ResolveIn(const platform::Files& files, std::string_view folder, std::string_view typed);

// Whether two full paths mean one file, which need not exist.
bool IsSameFile(platform::Files& files, std::string_view one, std::string_view other);

std::string BackupName(std::string_view name);
std::string WorkCopyName(std::string_view name);
// For a copy that cannot take that name: A.TXT has A1.RAB, A2.RAB and so on, LETTERS.TXT
// LETTER10.RAB.
std::string WorkCopyName(std::string_view name, int number);
// LETTER.TXT has the pieces LETTER01.TXT, LETTER02.TXT and so on.
std::string PieceName(std::string_view name, int number);

}  // namespace editor
