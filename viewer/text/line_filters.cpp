/*
 * Three independent passes over one line: decoding mail escapes into a new string, and widening
 * tabs and removing control characters in place.
 */
#include "viewer/text/line_filters.h"

#include <algorithm>

#include "base/letters.h"
#include "viewer/text/strings.h"

namespace viewer {
namespace {

constexpr std::size_t kTabBlanks = 5;

// Small letters count as capitals do, and a character that is no hex digit counts as 0.
int HexDigit(char c) {
  const std::size_t value = std::string_view("0123456789ABCDEF").find(base::UpperLetter(c));
  return value == std::string_view::npos ? 0 : static_cast<int>(value);
}

char HexByte(char high, char low) { return static_cast<char>(HexDigit(high) * 16 + HexDigit(low)); }

// Only the first "=?" is handled, and the question mark after the name stays: "=?koi8-r?Q?"
// becomes "?Q?".
void DropCharsetName(std::string& line) {
  const std::size_t start = line.find("=?");
  if (start == line.npos) return;
  line.erase(start, 2);
  if (const std::size_t end = line.find('?', start); end != line.npos) {
    line.erase(start, end - start);
  }
}

}  // namespace

std::string DecodeQuotedPrintable(std::string line) {
  DropCharsetName(line);
  std::string decoded;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // An "=" with fewer than two characters after it is copied as it is.
    const bool is_code = line[i] == '=' && i + 2 < line.size() &&
                         (base::IsLatinLetter(line[i + 1]) || base::IsDigit(line[i + 1]));
    decoded += is_code ? HexByte(line[i + 1], line[i + 2]) : line[i];
    if (is_code) i += 2;
  }
  return decoded;
}

void ExpandTabs(std::string& line) {
  for (std::size_t tab = 0; (tab = line.find('\t', tab)) != line.npos;) {
    // The 1 is the tab's own place, so a line of kMaxLineLength gets one blank and does not grow.
    line.replace(tab, 1, std::min(kTabBlanks, kMaxLineLength + 1 - line.size()), ' ');
  }
}

void RemoveControlCharacters(std::string& line) {
  // Most lines have none, and every line that is shown or searched comes here.
  if (std::ranges::none_of(line, [](char c) { return c < ' '; })) return;
  // Zero bytes are spared here because the next step turns them into blanks.
  std::erase_if(line, [](char c) { return c < ' ' && c != '\t' && c != '\0'; });
  std::ranges::replace(line, '\0', ' ');
}

}  // namespace viewer
