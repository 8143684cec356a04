#include "editor/files/copy_record.h"

#include <algorithm>

#include "base/dos_path.h"
#include "base/text_lines.h"
#include "editor/files/file_name.h"

namespace editor {
namespace {

constexpr char kSeparator = '|';
constexpr std::string_view kNamelessOwner = "NONAME";
constexpr std::size_t kLargestRecord = 64 << 10;

}  // namespace

std::string NamelessOwner(int window) {
  return std::string(kNamelessOwner) + std::to_string(window);
}

bool IsNamelessOwner(std::string_view owner) {
  return !base::DriveOf(owner) && owner.starts_with(kNamelessOwner);
}

bool IsSameOwner(platform::Files& files, std::string_view one, std::string_view other) {
  if (!base::DriveOf(one) || !base::DriveOf(other)) return one == other;
  return IsSameFile(files, one, other);
}

std::optional<std::string> CopyRecord::OwnerOf(std::string_view copy) {
  for (const Entry& entry : Read()) {
    if (IsSameFile(files_, entry.copy, copy)) return entry.owner;
  }
  return std::nullopt;
}

std::vector<std::string> CopyRecord::CopiesOf(std::string_view owner) {
  std::vector<std::string> copies;
  for (const Entry& entry : Read()) {
    if (IsSameOwner(files_, entry.owner, owner) && files_.IsFile(entry.copy)) {
      copies.push_back(entry.copy);
    }
  }
  return copies;
}

void CopyRecord::Note(std::string_view copy, std::string_view owner) {
  std::vector<Entry> entries = Read();
  std::erase_if(entries, [&](const Entry& entry) { return IsSameFile(files_, entry.copy, copy); });
  entries.push_back({std::string(copy), std::string(owner)});
  Write(std::move(entries));
}

void CopyRecord::Forget(std::string_view copy) {
  std::vector<Entry> entries = Read();
  const std::size_t before = entries.size();
  std::erase_if(entries, [&](const Entry& entry) { return IsSameFile(files_, entry.copy, copy); });
  if (entries.size() != before) Write(std::move(entries));
}

std::vector<CopyRecord::Entry> CopyRecord::Read() {
  std::vector<Entry> entries;
  for (const std::string& line :
       base::SplitLines(files_.ReadAll(kPath, kLargestRecord).ValueOr({}))) {
    const std::size_t separator = line.find(kSeparator);
    if (separator != line.npos && separator > 0) {
      entries.push_back({line.substr(0, separator), line.substr(separator + 1)});
    }
  }
  return entries;
}

// A failure costs only the knowledge of whose a copy is, and a copy that nobody is known to own is
// never written over.
void CopyRecord::Write(std::vector<Entry> entries) {
  std::erase_if(entries, [&](const Entry& entry) { return !files_.IsFile(entry.copy); });
  std::vector<std::string> lines;
  for (const Entry& entry : entries) lines.push_back(entry.copy + kSeparator + entry.owner);
  (void)files_.Save(kPath, base::JoinLines(lines));
}

}  // namespace editor
