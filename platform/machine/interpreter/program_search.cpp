/*
 * Turns a command name into an existing runnable file, and a marker file into the name of the
 * program it stands for. FindRunnable picks the path, and ProgramBehind then reads the file's
 * content to decide whether there is something to launch.
 */
#include "platform/machine/interpreter/program_search.h"

#include <algorithm>

#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"

namespace platform {
namespace {

// The order is the precedence within one directory: SHOW.EXE wins over SHOW.BAT.
constexpr std::string_view kRunnableExtensions[] = {".EXE", ".BAT", ".COM"};
constexpr std::string_view kMarkerStart = "talkdesk program ";
constexpr std::size_t kMaxMarkerSize = 64;

bool HasExtension(std::string_view path, std::string_view extension) {
  return base::EqualIgnoringCase(base::ExtensionOf(path), extension);
}

std::optional<std::string> FindAt(Files& files, const std::string& path) {
  for (const std::string_view extension : kRunnableExtensions) {
    // A path with an extension is tried as it stands, and only when that extension is in the list,
    // so NOTES.TXT is never runnable.
    const std::string file =
        base::ExtensionOf(path).empty() ? std::string(path) += extension : path;
    if (HasExtension(file, extension) && files.IsFile(file)) return file;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindRunnable(Files& files, std::string_view name,
                                        std::string_view search_path) {
  std::optional<std::string> found = FindAt(files, std::string(name));
  if (!base::DirectoryOf(name).empty()) return found;
  for (const std::string& directory : base::Split(search_path, ';')) {
    // Once something is found the remaining directories are passed over, so the earliest one wins.
    if (!found) found = FindAt(files, base::JoinPath(base::Trim(directory), name));
  }
  return found;
}

bool IsBatchFile(std::string_view path) { return HasExtension(path, ".BAT"); }

std::string ProgramMarker(std::string_view program) {
  return std::string(kMarkerStart).append(program) + '\n';
}

std::optional<std::string> ProgramBehind(Files& files, std::string_view path) {
  if (!HasExtension(path, ".EXE")) return std::nullopt;
  // A file that cannot be read counts as empty, and so as no program.
  const std::string content = files.ReadAll(path, kMaxMarkerSize).ValueOr("");
  if (!content.starts_with(kMarkerStart)) return std::nullopt;
  // The name becomes part of a Linux path, and anybody may have written the file.
  const auto start = content.begin() + kMarkerStart.size();
  const std::string name(start, std::find_if_not(start, content.end(), [](char c) {
                           return base::IsLatinLetter(c) || base::IsDigit(c) || c == '_';
                         }));
  // The file must equal the marker exactly, newline included. For ../Show the scan stops at the
  // first dot and the name is empty, so it is refused.
  if (name.empty() || content != ProgramMarker(name)) return std::nullopt;
  return name;
}

}  // namespace platform
