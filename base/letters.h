// The letter classes and the letter case of the code page.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace base {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLatinLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Russian or Ukrainian.
constexpr bool IsCyrillicLetter(char c) {
  return (c >= 0x80 && c <= 0xAF) || (c >= 0xE0 && c <= 0xF9);
}
constexpr bool IsLetter(char c) { return IsLatinLetter(c) || IsCyrillicLetter(c); }

constexpr char UpperLetter(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 0xA0 && c <= 0xAF)) return static_cast<char>(c - 0x20);
  if (c >= 0xE0 && c <= 0xEF) return static_cast<char>(c - 0x50);
  if (c >= 0xF0 && c <= 0xF9) return static_cast<char>(c & ~1);
  return c;
}

constexpr char LowerLetter(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0x80 && c <= 0x8F)) return static_cast<char>(c + 0x20);
  if (c >= 0x90 && c <= 0x9F) return static_cast<char>(c + 0x50);
  if (c >= 0xF0 && c <= 0xF9) return static_cast<char>(c | 1);
  return c;
}

// Ё and the Ukrainian capitals Ґ Є І Ї are capitals like the others.
constexpr bool IsCapitalLetter(char c) { return IsLetter(c) && UpperLetter(c) == c; }
constexpr bool IsSmallLetter(char c) { return IsLetter(c) && UpperLetter(c) != c; }

// The map of the programs' case-blind comparisons. Besides the letters it turns Tab, LF and CR
// into blanks and FEh into FDh.
inline constexpr std::array<char, 256> UpperTable = [] {
  std::array<char, 256> table{};
  for (int code = 0; code < 256; ++code) table[code] = UpperLetter(static_cast<char>(code));
  table['\t'] = table['\n'] = table['\r'] = ' ';
  table[0xFE] = 0xFD;
  return table;
}();

// Every character through UpperTable.
std::string UpperText(std::string_view text);
std::string LowerText(std::string_view text);
// Only the letters change.
std::string UpperLetters(std::string_view text);
bool EqualIgnoringCase(std::string_view one, std::string_view other);

}  // namespace base
