/*
 * Small helpers that change the case of a text, tidy its blanks, cut a part out of it or read a
 * number from it.
 */
#include "viewer/text/strings.h"

#include <algorithm>

#include "base/dos_path.h"
#include "base/letters.h"
#include "base/text.h"

namespace viewer {

std::string UpperStr(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (base::IsLatinLetter(c)) c = base::UpperLetter(c);
  }
  return upper;
}

void MakeLower(std::string& text) {
  for (char& c : text) c = base::LowerLetter(c);
}

std::string SqueezeSpaces(std::string_view text) {
  std::string squeezed;
  for (const char c : base::Trim(text)) {
    // Trimmed text does not start with a blank, so back() is not reached while squeezed is still
    // empty.
    if (c != ' ' || squeezed.back() != ' ') squeezed += c;
  }
  return squeezed;
}

std::string_view FromColumn(std::string_view text, int column) {
  // A column past the end is pulled back to the size of the text, where substr gives an empty view
  // instead of throwing.
  return text.substr(std::min<std::size_t>(column - 1, text.size()));
}

std::optional<std::int32_t> ParseNumber(std::string_view text) {
  text = base::Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  return base::ParseInt(text);
}

std::optional<int> ParseByte(std::string_view text) {
  const auto number = ParseNumber(text);
  if (!number) return std::nullopt;
  // 300 gives 44, and -1 gives 255.
  return *number & 0xFF;
}

std::string_view StemOf(std::string_view path) {
  const std::string_view name = base::FileNameOf(path);
  return name.substr(0, name.size() - base::ExtensionOf(name).size());
}

}  // namespace viewer
