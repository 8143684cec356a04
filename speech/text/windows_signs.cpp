/*
 * Finds the spoken name of a sign by undoing the shift that conversion gave its code, then
 * searching a table of Windows-1251 codes. The table has gaps, so even a character within the
 * shifted ranges may come back without a name, just like one outside them.
 */
#include "speech/text/windows_signs.h"

#include "base/code_page.h"

namespace speech {
namespace {

struct Sign {
  int windows_code;
  std::string_view name;
};

// Keyed by the Windows-1251 code, not by the converted character. Codes such as 0x98 and 0xA8 have
// no entry. A "+" in a name follows the stressed vowel.
constexpr Sign kSigns[] = {
    {0x80, "Де"_cp},
    {0x81, "Ге"_cp},
    {0x82, "Одиночнижнкавычка"_cp},
    {0x83, "Ге"_cp},
    {0x84, "ДвойннижнКавычка"_cp},
    {0x85, "ГоризонтальныйЭллипс"_cp},
    {0x86, "Кинжал"_cp},
    {0x87, "ДвойнойКинжал"_cp},
    {0x88, "Евро"_cp},
    {0x89, "Миль"_cp},
    {0x8A, "Ле"_cp},
    {0x8B, "Одиночлевуглкавычка"_cp},
    {0x8C, "Не"_cp},
    {0x8D, "Ке"_cp},
    {0x8E, "Ще"_cp},
    {0x8F, "Дже"_cp},
    {0x90, "Де"_cp},
    {0x91, "ЛевОдиночКавычка"_cp},
    {0x92, "ПравОдиночКавычка"_cp},
    {0x93, "ЛевДвойнКавычка"_cp},
    {0x94, "ПравДвойнКавычка"_cp},
    {0x95, "Пуля"_cp},
    {0x96, "Эн Тире+"_cp},
    {0x97, "Ээм Тире+"_cp},
    {0x99, "Торго+вая Ма+рка"_cp},
    {0x9A, "Ле"_cp},
    {0x9B, "Одино+чПра+ву+глКавы+чка"_cp},
    {0x9C, "Не"_cp},
    {0x9D, "Ке"_cp},
    {0x9E, "Ще"_cp},
    {0x9F, "Дже"_cp},
    {0xA0, "Непреры+вный пробе+л"_cp},
    {0xA1, "У+ Кра+ткая"_cp},
    {0xA2, "У+ Кра+ткая"_cp},
    {0xA3, "Йййэээ"_cp},
    {0xA4, "Де+нежный Зна+к"_cp},
    {0xA5, "Ге+ с кры+шей"_cp},
    {0xA6, "Рва+ная Полоса+"_cp},
    {0xA7, "Знак разде+ла"_cp},
    {0xA9, "Знак копира+йта"_cp},
    {0xAB, "Ле+вДво+йнУ+глКавы+чка"_cp},
    {0xAC, "Отрицание"_cp},
    {0xAD, "Мя+гкий Дефи+с"_cp},
    {0xAE, "Знак регистра+ции"_cp},
    {0xAF, "Йййиии"_cp},
    {0xB0, "Гра+дусов"_cp},
    {0xB1, "ПлюсМи+нус"_cp},
    {0xB4, "Ге+ с кры+шей"_cp},
    {0xB5, "Ми+кро"_cp},
    {0xB6, "Пилкро+"_cp},
    {0xB7, "Сре+дняя То+чка"_cp},
    {0xBB, "Пра+вДво+йнУ+глКавы+чка"_cp},
    {0xBC, "Йййэээ"_cp},
    {0xBD, "Ддззэ+"_cp},
    {0xBE, "Ддззэ+"_cp},
    {0xBF, "Йййиии"_cp},
};

// Each range has its own shift: 0xB0 becomes 0x80, 0xDF becomes 0xAF, and 0xF1 becomes 0xB1. The
// codes 0xE0 to 0xEF lie between the ranges and give nothing.
std::optional<int> WindowsCode(char converted) {
  if (converted >= 0xF0) return converted - 0x40;
  if (converted >= 0xB0 && converted <= 0xDF) return converted - 0x30;
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> WindowsSignName(char converted) {
  const std::optional<int> code = WindowsCode(converted);
  for (const Sign& sign : kSigns) {
    // An empty `code` equals no number, so a character outside the ranges needs no check of its
    // own.
    if (sign.windows_code == code) return sign.name;
  }
  return std::nullopt;
}

}  // namespace speech
