/*
 * Turns events into UTF-8 lines and hands them to `write_` at once, keeping no record itself.
 */
#include "platform/machine/transcript.h"

#include "base/code_page.h"

namespace platform {

void Transcript::Say(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string line = "say ";
  for (const char c : text) {
    if (c < ' ') {
      line += {'\\', 'x', kHexDigits[c / 16], kHexDigits[c % 16]};
    } else if (c == '\\') {
      // Doubling keeps a spoken backslash followed by x01 apart from the escape for the control
      // character 1.
      line += "\\\\";
    } else {
      base::AppendUtf8(line, base::ToUnicode(c));
    }
  }
  write_(line);
}

void Transcript::Tone(int hertz, Duration duration) {
  // Silence leaves no line, whether it is a pitch of 0 or a tone without length.
  if (hertz <= 0 || duration <= Duration::zero()) return;
  write_("tone " + std::to_string(hertz) + ' ' + std::to_string(duration.count()));
}

void Transcript::Screen(const Frame& frame) {
  for (int row = 1; row <= kScreenRows; ++row) write_("row " + RowText(frame, row));
}

void Transcript::Exit(std::string_view program, int code) {
  write_("exit " + std::string(program) + ' ' + std::to_string(code));
}

// Gives one glyph for each column, so blanks at the end of the row are kept.
std::string RowText(const Frame& frame, int row) {
  std::string text;
  for (int column = 1; column <= kScreenColumns; ++column) {
    base::AppendUtf8(text, base::Glyph(frame.At({column, row}).character));
  }
  return text;
}

}  // namespace platform
