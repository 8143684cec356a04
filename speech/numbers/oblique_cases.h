// A number and its noun in a case other than the nominative and the accusative, all in words. The
// template is described in numbers.h.
#pragma once

#include <string_view>

#include "base/code_page.h"
#include "speech/numbers/wording.h"

namespace speech {

enum class Case { kGenitive, kDative, kInstrumental, kPrepositional };

// What the stems of the numerals end in, spelled as it is pronounced.
struct CaseTable {
  Case name;
  std::string_view zero, one, two, three, four;
  std::string_view stressed;    // 5 to 9, 20 and 30.
  std::string_view unstressed;  // The teens, 50 to 80, and one thousand.
  std::string_view hundreds, thousands;
  std::string_view million, millions;  // Also of the milliards and the trillions.
  std::string_view fractions;          // After "целы" and "десяты".
};

// clang-format off
inline constexpr CaseTable GenitiveEndings{
    Case::kGenitive, "я+"_cp, "ово+"_cp, "+х"_cp, "ё+х"_cp, "ё+х"_cp,
    "и+"_cp, "и"_cp, "со+т"_cp, "", "а"_cp, "ов"_cp, "х"_cp};
inline constexpr CaseTable DativeEndings{
    Case::kDative, "ю+"_cp, "ому+"_cp, "+м"_cp, "ё+м"_cp, "ё+м"_cp,
    "и+"_cp, "и"_cp, "ста+м"_cp, "ам"_cp, "у"_cp, "ам"_cp, "м"_cp};
// Only the end of 50 to 80 changes, as in everyday speech: "пятидесятью".
inline constexpr CaseTable InstrumentalEndings{
    Case::kInstrumental, "ё+м"_cp, "и+м"_cp, "мя+"_cp, "емя+"_cp, "ьмя+"_cp,
    "ью+"_cp, "ью"_cp, "ста+ми"_cp, "ами"_cp, "ом"_cp, "ами"_cp, "ми"_cp};
inline constexpr CaseTable PrepositionalEndings{
    Case::kPrepositional, "е+"_cp, "о+м"_cp, "+х"_cp, "ё+х"_cp, "ё+х"_cp,
    "и+"_cp, "и"_cp, "ста+х"_cp, "ах"_cp, "е"_cp, "ах"_cp, "х"_cp};
// clang-format on

// 5 with R"(м \фа+йл\а\ов)" is "пяти+  фа+йлов " in the genitive. It reaches up to the trillions.
Wording CaseWording(double value, std::string_view case_template, const CaseTable& endings);

}  // namespace speech
