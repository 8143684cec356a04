/*
 * Takes an optional drive and one leading backslash off a path, then tests each part between
 * backslashes as a DOS name.
 */
#include "texttools/qvr/dos_names.h"

#include <algorithm>

#include "base/dos_path.h"
#include "base/text.h"

namespace texttools {
namespace {

constexpr std::size_t kMaxStemLength = 8;
constexpr std::size_t kMaxExtensionLength = 3;

bool IsNameCharacter(char c) {
  return c > ' ' && c <= '~' && !base::Contains("\"*+,./:;<=>?[\\]|", c);
}

bool IsNamePart(std::string_view part, std::size_t max_length) {
  return !part.empty() && part.size() <= max_length && std::ranges::all_of(part, IsNameCharacter);
}

// The first dot splits the name. A second one falls into the extension and is refused there, as is
// an empty extension: "A.B.C" and "A." both fail.
bool IsValidDosName(std::string_view name) {
  const std::size_t dot = name.find('.');
  return IsNamePart(name.substr(0, dot), kMaxStemLength) &&
         (dot == name.npos || IsNamePart(name.substr(dot + 1), kMaxExtensionLength));
}

}  // namespace

bool IsValidDosPath(std::string_view path) {
  if (base::DriveOf(path)) path.remove_prefix(2);
  if (path.starts_with('\\')) path.remove_prefix(1);
  return std::ranges::all_of(base::Split(path, '\\'), IsValidDosName);
}

}  // namespace texttools
