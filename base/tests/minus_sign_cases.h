// The texts by which every reader of text is held to the one rule for "-" before a digit: the
// number of minus signs that each of them holds. The texts are in UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

namespace base::testing {

struct MinusSignCase {
  std::string_view text;
  int minus_signs;
};

inline constexpr MinusSignCase kMinusSignCases[] = {
    // A number with its sign.
    {"-5", 1},
    {"-5 штук", 1},
    {"(-2)", 1},
    {"[-3]", 1},
    {"x=-1", 1},
    {"x:=-1", 1},
    {"+-5", 1},
    // The sign of a tolerance, as our code page writes "±".
    {"Допуск 20 +- 2, зазор +- 0,5", 2},
    {"-0,5", 1},
    {"-5%", 1},
    {"от -5 до -10", 2},
    {"Баланс: -150 руб.", 1},
    {"2^-3", 1},
    {"\"-7\" и '-8'", 2},
    {"-.5 и -,5", 2},
    // A number with its sign after a mark that ends no word: statements, forecasts, tables.
    {"03.03.2001;Оплата;-150,00;Остаток;-20,50", 2},
    {"Ночью -12...-17, днём -5...+2", 3},
    {"│-5│ |-5|", 2},
    {"a,-5 Итог!-5 слово,-5 Как?-5", 4},
    {"\t-5 Итог\t-5", 2},
    // A dash between numbers, and a run of dashes.
    {"1941г.-1945г.", 0},
    {"с 01.03.-15.03.2001", 0},
    {"от 100 руб.-200 руб.", 0},
    {"Скидки 10%-15%", 0},
    {"5$-10$", 0},
    {"1)-2)", 0},
    {"Глава 1.-2. Пункт 3)-4).", 0},
    {"т.е.-5", 0},
    {"Страницы 20--25", 0},
    {"1941--1945", 0},
    {"-----5", 0},
    {"--5", 0},
    // A hyphen.
    {"1-2", 0},
    {"10-15 лет", 0},
    {"050-123-45-67", 0},
    {"с 9-00 до 18-00", 0},
    {"2001-03-15", 0},
    {"ГОСТ 2.105-95", 0},
    {"Ту-154", 0},
};

// How often `word` stands in `spoken`.
inline int Occurrences(std::string_view spoken, std::string_view word) {
  int count = 0;
  for (std::size_t at = spoken.find(word); at != spoken.npos; at = spoken.find(word, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace base::testing
