/*
 * Splits, joins and tests paths purely as text. DirectoryOf finds where the file name begins, and
 * FileNameOf and ExtensionOf build on it, so directory and name together always give the path
 * back. The views returned point into the caller's text and must not outlive it.
 */
#include "base/dos_path.h"

#include <algorithm>
#include <utility>

#include "base/letters.h"

namespace base {
namespace {

// The extension comes without its dot: "A.B.TXT" gives "A.B" and "TXT". "A." and "A" both give an
// empty extension, so a mask cannot tell them apart.
std::pair<std::string_view, std::string_view> StemAndExtension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == name.npos || name == "." || name == "..") return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

bool PartMatches(std::string_view part, std::string_view mask) {
  // The walk is over the mask, so a "?" beyond the end of the part still passes while a plain
  // character there fails.
  for (std::size_t i = 0; i < mask.size(); ++i) {
    if (mask[i] == '*') return true;
    if (mask[i] == '?') continue;
    if (i >= part.size() || UpperLetter(part[i]) != UpperLetter(mask[i])) return false;
  }
  // Without a "*", whatever the mask did not cover is a mismatch: "AB" against "A".
  return part.size() <= mask.size();
}

}  // namespace

std::optional<char> DriveOf(std::string_view path) {
  if (path.size() < 2 || path[1] != ':' || !IsLatinLetter(path[0])) return std::nullopt;
  return UpperLetter(path[0]);
}

std::string_view DirectoryOf(std::string_view path) {
  // With no separator, npos + 1 wraps to 0 and the directory is empty. "C:A.TXT" gives "C:".
  return path.substr(0, path.find_last_of("\\/:") + 1);
}

std::string_view FileNameOf(std::string_view path) { return path.substr(DirectoryOf(path).size()); }

std::string_view ExtensionOf(std::string_view path) {
  const std::string_view name = FileNameOf(path);
  // Cutting by the stem's length keeps the dot, which StemAndExtension leaves out.
  return name.substr(StemAndExtension(name).first.size());
}

std::string JoinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  // A bare "C:" gets a "\" too, so the result starts at the root, not at the drive's current
  // directory.
  if (!path.empty() && !path.ends_with('\\')) path += '\\';
  return path.append(name);
}

bool IsOneArgument(std::string_view text) {
  // Control codes are refused along with the blank. An empty text passes.
  return text.find_first_of("\"%<>|,;=") == text.npos &&
         std::ranges::all_of(text, [](char c) { return c > ' '; });
}

bool IsWholeName(std::string_view name) {
  return IsOneArgument(name) && name.find_first_of("[]?*") == name.npos;
}

bool HasWildcards(std::string_view text) { return text.find_first_of("*?") != text.npos; }

bool MatchesMask(std::string_view name, std::string_view mask) {
  // "*.*" also matches "README": its empty extension satisfies the second "*".
  const auto [stem, extension] = StemAndExtension(name);
  const auto [stem_mask, extension_mask] = StemAndExtension(mask);
  return PartMatches(stem, stem_mask) && PartMatches(extension, extension_mask);
}

}  // namespace base
