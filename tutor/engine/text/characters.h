// The classes into which the tutor sorts characters, and the words of a line.
#pragma once

#include <string_view>
#include <vector>

#include "base/code_page.h"
#include "base/letters.h"
#include "base/text.h"

namespace tutor {

constexpr bool IsWordChar(char c) {
  return base::IsDigit(c) || base::IsLatinLetter(c) || base::Contains("*+-/^", c) ||
         (c >= U'А'_cp && c <= U'ї'_cp);
}

// The four Ukrainian letters are not among them.
constexpr bool IsCyrillicChar(char c) { return c >= U'А'_cp && c <= U'ё'_cp; }
using base::IsCapitalLetter;
constexpr bool IsRussianOnlyLetter(char c) { return base::Contains("ЪЫЭЁъыэё"_cp, c); }
constexpr bool IsEnglishOnlySymbol(char c) { return base::Contains("#&*<>@[\\]^{}~|`", c); }
constexpr bool IsShiftedSymbol(char c) { return base::Contains("!#$%&()*+:<>?@^_{}~|\"", c); }
// What the English layout has on the keys of the Russian letters.
constexpr bool IsLetterKeySymbol(char c) {
  return base::IsLatinLetter(c) || base::Contains("',.:;<>[]{}~\"`", c);
}
constexpr bool NeedsEnglishLayout(char c) {
  return base::IsLatinLetter(c) || IsEnglishOnlySymbol(c);
}

// Columns count from 1. Outside the line there are blanks.
constexpr char CharacterAt(std::string_view line, int column) {
  return column >= 1 && column <= std::ssize(line) ? line[column - 1] : ' ';
}

struct Word {
  int column;
  std::string_view text;  // A part of the line that was split.
};

std::vector<Word> SplitWords(std::string_view line);

}  // namespace tutor
