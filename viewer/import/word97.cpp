#include "viewer/import/word97.h"

#include <optional>

#include "base/byte_reader.h"
#include "base/code_page.h"
#include "base/nearest_character.h"
#include "base/text_lines.h"
#include "viewer/text/code_pages.h"

namespace viewer {
namespace {

constexpr int kTextOffset = 1536;
constexpr std::uint16_t kEndOfCell = 7;
constexpr char kEndOfParagraph = '\r';

// A line ends after one of these characters when that is within the margins around the wanted
// length, and at the late margin in any case.
constexpr std::string_view WrapChars = ".,)]};: ";
constexpr int kEarlyMargin = 16;
constexpr int kLateMargin = 8;

bool EndsLine(char c, int column, int line_length) {
  if (column >= line_length + kLateMargin) return true;
  return column > line_length - kEarlyMargin && base::Contains(WrapChars, c);
}

// The letters of C0h-FFh are taken as those of Windows-1251, as some writers store them.
bool IsWindowsLetter(std::uint16_t code) {
  return code >= 0xC0 && code <= 0xFF && code != U'×' && code != U'÷';
}

// 0, which also ends the text, when the document is over.
std::uint16_t NextCode(base::ByteReader& bytes) {
  const std::optional<char> low = bytes.Next();
  const std::optional<char> high = bytes.Next();
  return low && high ? *low | *high << 8 : 0;
}

}  // namespace

char WideToCp866(std::uint16_t code) {
  if (code == kEndOfCell) return '\t';
  if (code < 0x80) return static_cast<char>(code);
  if (IsWindowsLetter(code)) return Cp1251To866()[code];
  return base::NearestInOurs(code);
}

base::DosError ConvertWord97(base::ByteSource& document, base::ByteSink& text, int line_length) {
  base::ByteReader in(document);
  base::LineWriter out(text);
  for (int skipped = 0; skipped < kTextOffset; ++skipped) in.Next();

  int column = 0;
  while (const std::uint16_t code = NextCode(in)) {
    if (base::IsDropped(code)) continue;
    const char c = WideToCp866(code);
    if (c == kEndOfParagraph) {
      out.WriteLine();
      column = 1;  // The line feed counts as a column of the next paragraph.
      continue;
    }
    const std::string_view longer = base::LongerNearForm(code);
    for (const char written : longer.empty() ? std::string_view(&c, 1) : longer) {
      out.Write({&written, 1});
      if (line_length > 0 && EndsLine(written, ++column, line_length)) {
        out.WriteLine();
        column = 0;
      }
    }
  }
  return base::Failed(out.Flush()) ? out.Error() : in.Error();
}

}  // namespace viewer
