// Numbers spoken with the words that agree with them. A template gives those words in fields that
// "\" (or "-") separates; write it raw, as in R"(м \час\\а\ов)"_cp.
//
//   count     head [/prefix] \ stem \ after 1 \ after 2-4 \ after 5 and more \ rest
//   case      head [/prefix] \ stem \ after 1 \ after other numbers \ after 0 and round hundreds
//             \ after a fraction \ rest     (the genitive leaves the last two endings empty)
//   ordinal   prefix \ ending of the ordinal ("ый" if none) \ rest \ options
//
// A head begins with the noun's gender: "ж", "с", or anything else for masculine. Options may
// follow:
//
//   "мо", "молчи"   speak nothing
//   "слово"         leave out the number      "число"   leave out the noun
//   "пи"            print it in figures       "на"      end the printed line
//   "те", "||"      give back only the noun   "ок"      give back only an ordinal's written ending
//
// Printing needs the `screen` argument. What is given back are the number's words, which with
// "молчи" can go into a longer phrase.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/api/screen.h"
#include "speech/engine.h"
#include "speech/numbers/cardinals.h"
#include "speech/numbers/oblique_cases.h"

namespace speech {

// Three decimals count.
std::string SayCardinal(Engine& engine, double value, std::string_view count_template,
                        CountCase count_case, platform::Screen* screen = nullptr);
// "двадцать одна минута".
void SayCount(Engine& engine, double value, std::string_view count_template);
// "двадцать одну минуту"; unlike SayCount it reads a fraction in words.
void SayCountAccusative(Engine& engine, double value, std::string_view count_template);

std::string NumberInCase(Engine& engine, double value, std::string_view case_template,
                         const CaseTable& endings, platform::Screen* screen = nullptr);
// "пяти файлов".
std::string SayCountGenitive(Engine& engine, double value, std::string_view case_template);

// "третья ошибка".
std::string SayOrdinal(Engine& engine, std::int32_t value, std::string_view ordinal_template,
                       platform::Screen* screen = nullptr);

// A bare number.
void SayNumber(Engine& engine, double value);

}  // namespace speech
