// Numbers spoken with the words that agree with them. A template gives those words in fields that
// "\" (or "-") separates; write it raw, as in R"(м \час\\а\ов)"_cp.
//
//   count      head [/prefix] \ stem \ after 1 \ after 2-4 \ after 5 and more \ rest
//   genitive   head [/prefix] \ stem \ after 1 \ after any other number \ \ \ rest
//   ordinal    prefix \ ending of the ordinal ("ый" if none) \ rest \ options
//
// A head begins with the noun's gender: "ж", "с", or anything else for masculine. Options may
// follow: "слово" leaves out the number, "число" the noun, and "мо" or "молчи" speaks nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "speech/engine.h"

namespace speech {

// "двадцать одна минута". Three decimals count.
void SayCount(Engine& engine, double value, std::string_view count_template);
// "двадцать одну минуту"; the only form that reads a fraction in words.
void SayCountAccusative(Engine& engine, double value, std::string_view count_template);
// "пяти файлов". Gives the words as well, so that with "молчи" they can go into a longer phrase.
// GenitiveWords of numbers/genitives.h does that without an engine.
std::string SayCountGenitive(Engine& engine, double value, std::string_view genitive_template);
// "третья ошибка".
void SayOrdinal(Engine& engine, std::int32_t value, std::string_view ordinal_template);
// A bare number.
void SayNumber(Engine& engine, double value);

}  // namespace speech
