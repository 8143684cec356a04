// The system's one character set: code page 866 with the Ukrainian letters of code page 1125 at
// F2h-F9h. A text is a std::string of its bytes; "текст"_cp and U'я'_cp are made at compile time.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace base {

inline constexpr std::u32string_view kUpperHalf =
    U"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмноп"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"рстуфхцчшщъыьэюяЁёҐґЄєІіЇї·√№¤■\u00A0";
static_assert(kUpperHalf.size() == 128);

constexpr char32_t ToUnicode(char code) { return code < 0x80 ? code : kUpperHalf[code - 0x80]; }

constexpr std::optional<char> FromUnicode(char32_t point) {
  if (point < 0x80) return static_cast<char>(point);
  if (point >= U'А' && point <= U'п') return static_cast<char>(0x80 + (point - U'А'));
  if (point >= U'р' && point <= U'я') return static_cast<char>(0xE0 + (point - U'р'));
  for (int code = 0xFF; code >= 0xB0; --code) {
    if (ToUnicode(static_cast<char>(code)) == point) return static_cast<char>(code);
  }
  return std::nullopt;
}

// What the screen shows for a code: as ToUnicode, but with the pictures of the control codes.
char32_t Glyph(char code);

inline constexpr char32_t kBadUtf8 = U'\uFFFD';

// Takes the first character off a text that is not empty; a malformed byte gives kBadUtf8.
constexpr char32_t TakeUtf8(std::string_view& utf8) {
  const char lead = utf8.front();
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kBadUtf8;
  const std::size_t trail = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t point = lead & (0x3F >> trail);
  for (std::size_t i = 0; i < trail; ++i) {
    if (i >= utf8.size() || (utf8[i] & 0xC0) != 0x80) return kBadUtf8;
    point = (point << 6) | (utf8[i] & 0x3F);
  }
  constexpr char32_t kLeastForLength[] = {0, 0x80, 0x800, 0x10000};
  if (point < kLeastForLength[trail]) return kBadUtf8;
  utf8.remove_prefix(trail);
  return point;
}

void AppendUtf8(std::string& utf8, char32_t point);
std::string ToUtf8(std::string_view text);
std::string GlyphsToUtf8(std::string_view text);
// Nothing when the code page lacks one of the characters.
std::optional<std::string> FromUtf8Exactly(std::string_view utf8);
// Characters that the code page lacks become "?".
std::string FromUtf8(std::string_view utf8);

// A constant text. It is a string_view that also converts to a string and can be joined with +.
struct Literal : std::string_view {
  constexpr Literal(const char* bytes, std::size_t size) : std::string_view(bytes, size) {}
  operator std::string() const { return {data(), size()}; }

  friend std::string operator+(std::string left, Literal right) { return left += right; }
  friend std::string operator+(char left, Literal right) { return std::string(1, left) += right; }
  friend std::string operator+(Literal left, char right) { return std::string(left) += right; }
  template <std::convertible_to<std::string_view> Text>
  friend std::string operator+(Literal left, const Text& right) {
    return std::string(left) += std::string_view(right);
  }
};

template <std::size_t kSize>
struct EncodedLiteral {
  constexpr EncodedLiteral(const char (&source)[kSize]) {
    for (std::string_view utf8(source, kSize - 1); !utf8.empty();) {
      bytes[size++] = FromUnicode(TakeUtf8(utf8)).value();  // Fails the build if there is none.
    }
  }
  std::array<char, kSize> bytes{};
  std::size_t size = 0;
};

}  // namespace base

template <base::EncodedLiteral kText>
constexpr base::Literal operator""_cp() {
  return {kText.bytes.data(), kText.size};
}

constexpr char operator""_cp(char32_t point) { return base::FromUnicode(point).value(); }
