/*
 * Converts whole texts between the code page and UTF-8 by going through one Unicode point at a
 * time. The two ways out share Encode and differ only in the function that maps a code to its
 * point. The three ways in share TakeUtf8 and differ in what they do with a character that has no
 * code: refuse the text, put "?", or look for a near form.
 */
#include "base/code_page.h"

#include "base/nearest_character.h"

namespace base {
namespace {

// Indexed by the control code itself, so the order matters and the blank stands for code 0.
constexpr std::u32string_view kControlGlyphs = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
static_assert(kControlGlyphs.size() == 32);

std::string Encode(std::string_view text, char32_t (*point_of)(char)) {
  std::string utf8;
  for (const char code : text) AppendUtf8(utf8, point_of(code));
  return utf8;
}

}  // namespace

char32_t Glyph(char code) {
  if (code < kControlGlyphs.size()) return kControlGlyphs[code];
  return code == 0x7F ? U'⌂' : ToUnicode(code);
}

void AppendUtf8(std::string& utf8, char32_t point) {
  // The number of bytes after the lead byte. For U+044F it is 1: the lead is C0h | 11h = D1h, and
  // the one trailing byte is 80h | 0Fh = 8Fh.
  const int trail = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
  constexpr char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  utf8 += static_cast<char>(kLeadMarks[trail] | (point >> (6 * trail)));
  for (int i = trail - 1; i >= 0; --i)
    utf8 += static_cast<char>(0x80 | ((point >> (6 * i)) & 0x3F));
}

std::string ToUtf8(std::string_view text) { return Encode(text, ToUnicode); }

std::string GlyphsToUtf8(std::string_view text) { return Encode(text, Glyph); }

std::optional<std::string> FromUtf8Exactly(std::string_view utf8) {
  std::string text;
  // TakeUtf8 removes at least one byte even from malformed input, so the loop ends.
  while (!utf8.empty()) {
    const std::optional<char> code = FromUnicode(TakeUtf8(utf8));
    if (!code) return std::nullopt;
    text += *code;
  }
  return text;
}

std::string FromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) text += FromUnicode(TakeUtf8(utf8)).value_or('?');
  return text;
}

std::string FromUtf8Nearest(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    const char32_t point = TakeUtf8(utf8);
    // The longer forms are asked first because some characters, such as "…", are in both tables.
    const std::string_view longer = LongerNearForm(point);
    if (!longer.empty()) {
      text += longer;
    } else if (!IsDropped(point)) {
      // The near forms go before the code page's own characters here, so a no-break space becomes
      // a plain blank although the code page has one.
      text += NearestInOurs(point);
    }
  }
  return text;
}

}  // namespace base
