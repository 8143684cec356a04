#include "editor/files/copy_record.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/dos_path.h"
#include "base/letters.h"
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
  for (const Entry& entry : Read({std::string(copy)})) {
    if (IsSameFile(files_, entry.copy, copy)) return entry.owner;
  }
  return std::nullopt;
}

// A copy that was written beside its file is recorded beside it, if not in C:\TALK.
std::vector<std::string> CopyRecord::CopiesOf(std::string_view owner) {
  std::vector<std::string> copies;
  for (const Entry& entry : Read({std::string(owner)})) {
    if (IsSameOwner(files_, entry.owner, owner) && files_.IsFile(entry.copy) &&
        std::ranges::none_of(copies, [&](const std::string& copy) {
          return IsSameFile(files_, copy, entry.copy);
        })) {
      copies.push_back(entry.copy);
    }
  }
  return copies;
}

std::vector<CopyRecord::Entry> CopyRecord::Entries(const std::vector<std::string>& beside) {
  std::vector<Entry> existing;
  for (Entry& entry : Read(beside)) {
    if (files_.IsFile(entry.copy) && std::ranges::none_of(existing, [&](const Entry& known) {
          return IsSameFile(files_, known.copy, entry.copy);
        })) {
      existing.push_back(std::move(entry));
    }
  }
  return existing;
}

void CopyRecord::Note(std::string_view copy, std::string_view owner) {
  const auto noted = [&](std::vector<Entry> entries) {
    std::erase_if(entries,
                  [&](const Entry& entry) { return IsSameFile(files_, entry.copy, copy); });
    entries.push_back({std::string(copy), std::string(owner)});
    return entries;
  };
  if (!base::Failed(Write(kPath, noted(ReadFile(kPath))))) return;
  if (const std::string beside = RecordBeside(copy); !beside.empty()) {
    (void)Write(beside, noted(ReadFile(beside)));
  }
}

void CopyRecord::Forget(std::string_view copy) {
  for (const std::string& path : {std::string(kPath), RecordBeside(copy)}) {
    if (path.empty()) continue;
    std::vector<Entry> entries = ReadFile(path);
    const std::size_t before = entries.size();
    std::erase_if(entries,
                  [&](const Entry& entry) { return IsSameFile(files_, entry.copy, copy); });
    if (entries.size() != before) (void)Write(path, std::move(entries));
  }
}

std::vector<CopyRecord::Entry> CopyRecord::Read(const std::vector<std::string>& beside) {
  std::vector<Entry> entries = ReadFile(kPath);
  for (const std::string& path : beside) {
    if (const std::string record = RecordBeside(path); !record.empty()) {
      std::ranges::move(ReadFile(record), std::back_inserter(entries));
    }
  }
  return entries;
}

std::vector<CopyRecord::Entry> CopyRecord::ReadFile(std::string_view path) {
  std::vector<Entry> entries;
  for (const std::string& line :
       base::SplitLines(files_.ReadAll(path, kLargestRecord).ValueOr({}))) {
    const std::size_t separator = line.find(kSeparator);
    if (separator != line.npos && separator > 0) {
      entries.push_back({line.substr(0, separator), line.substr(separator + 1)});
    }
  }
  return entries;
}

// A failure costs only the knowledge of whose a copy is, and a copy that nobody is known to own is
// never written over. A record beside the copies goes with the last of them.
platform::DosError CopyRecord::Write(std::string_view path, std::vector<Entry> entries) {
  std::erase_if(entries, [&](const Entry& entry) { return !files_.IsFile(entry.copy); });
  if (entries.empty() && path != kPath) return files_.Delete(path);
  std::vector<std::string> lines;
  for (const Entry& entry : entries) lines.push_back(entry.copy + kSeparator + entry.owner);
  return files_.Save(path, base::JoinLines(lines));
}

// A file of that name that holds anything but copies of its own folder is the user's.
std::string CopyRecord::RecordBeside(std::string_view path) {
  const std::string_view folder = base::DirectoryOf(path);
  if (!base::DriveOf(folder)) return {};
  std::string record = std::string(folder) + std::string(base::FileNameOf(kPath));
  if (IsSameFile(files_, record, kPath)) return {};
  const base::Result<std::string> text = files_.ReadAll(record, kLargestRecord);
  if (!text) return record;
  for (const std::string& line : base::SplitLines(*text)) {
    const std::size_t separator = line.find(kSeparator);
    if (separator == line.npos ||
        !base::EqualIgnoringCase(base::DirectoryOf(line.substr(0, separator)), folder)) {
      return {};
    }
  }
  return record;
}

}  // namespace editor
