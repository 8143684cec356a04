/*
 * Builds the directory and file lists as plain lines and reads the names back out of them. The
 * fixed lines come first, in the order of the line constants, and FillList adds the sorted entries
 * after them. DirectoryOnLine and FileOnLine depend on the format it writes: a backslash ends a
 * directory's name and a space ends a file's.
 */
#include "editor/ui/file_lists.h"

#include <algorithm>
#include <vector>

#include "base/code_page.h"
#include "base/dos_path.h"

namespace editor {
namespace {

using platform::DirEntry;

constexpr Capacity kDirectoryListCapacity{50, 1500};
constexpr Capacity kFileListCapacity{520, 8620};
constexpr std::int64_t kKilobyte = 1024;

std::string SizeText(std::int64_t bytes) {
  // Sizes are rounded to the nearest kilobyte: 1023 gives "1023b", 1535 gives "1k" and 1536 gives
  // "2k".
  if (bytes < kKilobyte) return std::to_string(bytes) + 'b';
  return std::to_string((bytes + kKilobyte / 2) / kKilobyte) + 'k';
}

void FillList(LineStore& list, platform::Files& files, std::string_view mask, bool directories,
              platform::DosError& trouble) {
  platform::Result<std::vector<DirEntry>> found = files.Search(mask);
  // kNoMoreFiles only means that nothing matched. On success `trouble` is not touched, so the
  // caller has to set it beforehand.
  if (!found && found.Error() != platform::DosError::kNoMoreFiles) trouble = found.Error();
  std::vector<std::string> lines;
  for (const DirEntry& entry : std::move(found).ValueOr({})) {
    if (entry.IsDirectory() != directories || entry.IsHidden() || entry.name.starts_with('.')) {
      continue;
    }
    lines.push_back(entry.name + (directories ? "\\" : ' ' + SizeText(entry.size)));
  }
  std::ranges::sort(lines);
  for (const std::string& line : lines) {
    // Sorting comes before this cut, so a full list keeps the first names in order.
    if (list.AppendLine(line) != Room::kEnough) return;
  }
}

}  // namespace

LineStore DirectoryList(platform::Files& files, platform::DosError& trouble) {
  LineStore list(StoreKind::kList, kDirectoryListCapacity);
  list.AppendLine("СменитьДиск"_cp);
  list.AppendLine("Выйти в "_cp + base::DirectoryOf(files.CurrentDirectory()));
  list.AppendLine("Сейчас  "_cp + CurrentFolder(files));
  FillList(list, files, "*.*", true, trouble);
  // Nothing was added after the fixed lines. The notice has no backslash, so DirectoryOnLine gives
  // an empty name for it.
  if (list.Count() == kHereLine) list.AppendLine("Нет подкаталогов!"_cp);
  list.cursor.line = kHereLine;
  return list;
}

LineStore FileList(platform::Files& files, std::string_view mask, platform::DosError& trouble) {
  LineStore list(StoreKind::kList, kFileListCapacity);
  list.AppendLine("СменитьМаску "_cp + mask);
  // The entries are taken for files of this directory, so a mask cannot lead into another.
  FillList(list, files, base::FileNameOf(mask), false, trouble);
  // The cursor starts on the first file, or on the mask line when there is none.
  list.cursor.line = std::min(kMaskLine + 1, list.Count());
  return list;
}

std::string DirectoryOnLine(const LineStore& directories, int line) {
  const std::string_view text = directories.LineText(line);
  const std::size_t end = text.find('\\');
  return std::string(line > kHereLine && end != text.npos ? text.substr(0, end) : "");
}

std::string FileOnLine(const LineStore& file_list, int line) {
  const std::string_view text = file_list.LineText(line);
  return std::string(line > kMaskLine ? text.substr(0, text.find(' ')) : "");
}

std::string CurrentFolder(const platform::Files& files) {
  return base::JoinPath(files.CurrentDirectory(), {});
}

}  // namespace editor
