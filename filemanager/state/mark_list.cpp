/*
 * Keeps the marks in a LineBuffer, one path a line, and moves them to and from a text file. Paths
 * go through ReadBackForm both when they are stored and when they are looked for, so that the two
 * sides have the same form. AddMark refuses duplicates, and RenameMark and AddText build on that.
 */
#include "filemanager/state/mark_list.h"

#include <algorithm>
#include <tuple>

#include "base/code_page.h"
#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"
#include "base/text_lines.h"
#include "filemanager/state/program_files.h"

namespace filemanager {
namespace {

using base::kRootLength;

// A full path below a root that a batch line can carry. One that had to be cut would name
// something else.
bool IsMarkable(std::string_view path) {
  // The length test comes first because the later ones index and cut the path at the root.
  return path.size() > kRootLength && path.size() < kMaxLineLength && base::DriveOf(path) &&
         path[kRootLength - 1] == '\\' && !base::Contains(path.substr(kRootLength), ':') &&
         base::IsOneArgument(path);
}

}  // namespace

MarkList::Addition MarkList::AddMark(std::string_view path) {
  // Asked first, so a duplicate in a full list is reported as listed, not as lacking room.
  if (Has(path)) return Addition::kListedAlready;
  return paths_.AddBufferLine(ReadBackForm(path)) ? Addition::kAdded : Addition::kNoRoom;
}

void MarkList::RemoveMark(std::string_view path) {
  const std::optional<int> line = paths_.FindBufferLine(ReadBackForm(path));
  if (!line) return;
  *line == Count() ? paths_.DropLastLine() : paths_.DeleteBufferLines(*line, 1);
}

void MarkList::RenameMark(std::string_view path, std::string_view new_path) {
  // Rebuilding keeps the order and lets AddMark drop a twin: with A, B, C, renaming A to C gives
  // C, B.
  MarkList renamed(capacity_);
  for (const std::string& mark : Paths()) {
    std::ignore = renamed.AddMark(base::EqualIgnoringCase(mark, path) ? new_path : mark);
  }
  *this = std::move(renamed);
}

bool MarkList::Has(std::string_view path) const {
  return paths_.FindBufferLine(ReadBackForm(path)).has_value();
}

int MarkList::DirectoryCount() const {
  const std::vector<std::string> paths = Paths();
  return static_cast<int>(std::count_if(paths.begin(), paths.end(), IsDirectoryMark));
}

std::vector<std::string> MarkList::Paths() const {
  std::vector<std::string> paths;
  for (int line = 1; line <= Count(); ++line) {
    // Callers get copies, so they may change the list while they walk through them.
    paths.emplace_back(base::TrimRight(paths_.GetBufferLine(line)));
  }
  return paths;
}

std::string MarkList::Text() const {
  std::vector<std::string> lines = {"СПИСОК_ФАЙЛОВ: "_cp};
  for (int line = 1; line <= Count(); ++line) lines.push_back(paths_.GetBufferLine(line));
  return base::JoinLines(lines);
}

void MarkList::AddText(std::string_view text) {
  base::StringSource source(text);
  base::LineReader reader(source);
  // Skipped whatever it says, so a text without a heading would lose its first mark.
  reader.Next();  // The heading.
  while (const auto line = reader.Next()) {
    const std::string_view path = base::Trim(*line, " \t");
    if (!reader.WasCut() && IsMarkable(path)) AddMark(path);
  }
}

platform::DosError SaveMarkList(platform::Files& files, const MarkList& marks,
                                std::string_view name) {
  return files.Save(InProgramDir(name), marks.Text());
}

void LoadMarkList(platform::Files& files, MarkList& marks, std::string_view name) {
  marks.AddText(files.ReadAll(InProgramDir(name)).ValueOr({}));
}

}  // namespace filemanager
