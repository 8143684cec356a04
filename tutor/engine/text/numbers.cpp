/*
 * Reads typed numbers and words numbers for the voice. Ukrainian numbers are spelled out by
 * recursion: each call says the highest place, or the thousands as a group, and passes on the
 * shorter rest. Durations are built from counts with nouns, whose endings are all picked by one
 * function. The profile decides between Russian and Ukrainian wording, and Russian counts mostly
 * stay digits.
 */
#include "tutor/engine/text/numbers.h"

#include <cstdint>

#include "base/letters.h"
#include "base/text.h"

namespace tutor {
namespace {

constexpr base::Literal kUkrainianUnits[] = {" нуль "_cp,  " одын "_cp,   " два "_cp,   " тры "_cp,
                                             "чотыры "_cp, " пъять "_cp,  " шість "_cp, " сім"_cp,
                                             " вісім"_cp,  " дэвъять "_cp};
constexpr base::Literal kUkrainianTeens[] = {
    " дэсять "_cp,        " оды+надцять "_cp,  " дванадцять "_cp,  " трынадцять "_cp,
    " чоты+рнадцять "_cp, " пъятнадцять "_cp,  " шістнадцять "_cp, " сімнадцять "_cp,
    " вісімнадцять "_cp,  " дэвъятнадцять "_cp};
// Zero has a word because leading zeros are read out: "05" becomes "нуль пъять". The entry for 1
// is empty since the teens are handled before this table is used.
constexpr base::Literal kUkrainianTens[] = {" нуль "_cp,      ""_cp,          " двадцять"_cp,
                                            " трыдцять"_cp,   " сорок"_cp,    " пъятьдэсят"_cp,
                                            " шістьдэсят"_cp, " сімдэсят"_cp, "вісімдэсят"_cp,
                                            " дэвъяносто"_cp};
constexpr base::Literal kUkrainianHundreds[] = {
    " нуль "_cp,    " сто"_cp,      " двісті"_cp, " трыста"_cp,   " чотырыста"_cp,
    " пъятьсот"_cp, " шістьсот"_cp, " сімсот"_cp, " вісімсот"_cp, " дэвъятьсот"_cp};

constexpr base::Literal kOrdinalUnits[] = {""_cp,          "первый"_cp, "второй"_cp, "третий"_cp,
                                           "четвёртый"_cp, "пятый"_cp,  "шестой"_cp, "седьмой"_cp,
                                           "восьмой"_cp,   "девятый"_cp};
constexpr base::Literal kOrdinalTeenStems[] = {""_cp,      "один"_cp, "две"_cp,  "три"_cp,
                                               "четыр"_cp, "пят"_cp,  "шест"_cp, "сем"_cp,
                                               "восем"_cp, "девят"_cp};
// The last entry, at index 10, serves the number 100.
constexpr base::Literal kOrdinalTens[] = {""_cp,
                                          "десятый"_cp,
                                          "двадцатый"_cp,
                                          "тридцатый"_cp,
                                          "сороковой"_cp,
                                          "пятидесятый"_cp,
                                          "шестидесятый"_cp,
                                          "семидесятый"_cp,
                                          "восьмидесятый"_cp,
                                          "девяностый"_cp,
                                          "сотый"_cp};
constexpr base::Literal kCardinalTens[] = {
    ""_cp,          ""_cp,          "двадцать"_cp,  "тридцать"_cp,   "сорок"_cp,
    "пятьдесят"_cp, "шестдесят"_cp, "семьдесят"_cp, "восемдесят"_cp, "девяносто"_cp};

std::string UkrainianUnit(int digit, Gender gender) {
  if (gender == Gender::kFeminine && digit == 1) return " одна "_cp;
  if (gender == Gender::kFeminine && digit == 2) return " дві "_cp;
  return kUkrainianUnits[digit];
}

// What follows the word of a higher place. Zeros are read out only at the head of a number.
std::string UkrainianRest(std::string_view higher, std::string_view rest, Gender gender) {
  // If only zeros came before, the rest keeps its own zeros. After another digit they are dropped,
  // so "105" is said as "сто" and "пъять". A lone blank tells the caller that nothing was left to
  // say.
  if (base::TrimLeft(higher, "0").empty()) return UkrainianNumberWords(rest, gender);
  rest = base::TrimLeft(rest, "0");
  return rest.empty() ? " " : UkrainianNumberWords(rest, gender);
}

std::string UkrainianThousands(std::string_view digits) {
  // A group of zeros is read digit by digit and gets no noun.
  if (digits == "000") return "нуль нуль нуль "_cp;
  if (digits == "00") return " нуль нуль"_cp;
  if (digits == "0") return " нуль "_cp;
  // Thousands are feminine: "2" gives "дві" and "тысячі". The caller passes at most three digits.
  return UkrainianNumberWords(digits, Gender::kFeminine) +
         NounForCount(*base::ParseInt(digits), "тысяч"_cp, "а"_cp, "і"_cp, ",");
}

std::string FeminineCount(int count, std::string_view stem, Profile profile) {
  const std::string_view few = Phrase{"ы"_cp, "и"_cp}.In(profile);
  return CountWordFeminine(count, profile) + ' ' + NounForCount(count, stem, "а"_cp, few, "");
}

std::string HoursInWords(int hours, Profile profile) {
  if (profile == Profile::kUkrainian) return FeminineCount(hours, "годин"_cp, profile);
  // The Russian hour is masculine, so plain digits do and the feminine count is not used.
  return std::to_string(hours) + ' ' + NounForCount(hours, "час"_cp, "", "а"_cp, "ов"_cp);
}

}  // namespace

ParsedNumber ParseNumber(std::string_view text) {
  text = base::Trim(text);
  const bool negative = text.starts_with('-');
  const std::string_view digits = text.substr(negative ? 1 : 0);
  // The last character that is no digit decides the complaint: "1-2" has a minus in the middle,
  // while "1-a" is simply no number. A single leading minus has already been taken off.
  const std::size_t stray = digits.find_last_not_of("0123456789");
  if (stray != digits.npos && digits[stray] == '-') {
    return {.complaint = "минус в середине числа "_cp + text};
  }
  if (stray != digits.npos || text.empty()) return {.complaint = "Это не число!"_cp};
  std::uint16_t value = 0;
  // Each step is cut back to sixteen bits, so no length of input can overflow the int arithmetic:
  // 70000 ends as 4464.
  for (const char digit : digits) value = static_cast<std::uint16_t>(value * 10 + digit - '0');
  return {.value = static_cast<std::int16_t>(negative ? -value : value)};
}

std::string NounForCount(int count, std::string_view stem, std::string_view one,
                         std::string_view few, std::string_view many) {
  const int last = count % 10;
  // Looks at the tens digit, so 11 and 112 take the ending for many although they end in 1 and 2,
  // while 21 takes the one for 1.
  const bool teen = count / 10 % 10 == 1;
  return std::string(stem).append(teen || last == 0 || last >= 5 ? many : last == 1 ? one : few);
}

std::string CountWordFeminine(int count, Profile profile) {
  if (profile == Profile::kUkrainian) {
    return UkrainianNumberWords(std::to_string(count), Gender::kFeminine);
  }
  const int last = count % 10;
  // Only a final 1 or 2 outside the teens needs a feminine word: 11 stays "11", but 21 becomes "20
  // одна".
  if ((last != 1 && last != 2) || count / 10 % 10 == 1) return std::to_string(count);
  return (count > 9 ? std::to_string(count - last) : "") + (last == 1 ? " одна"_cp : "две"_cp);
}

// The characters index the tables directly, so a text of up to six must hold nothing but 0 to 9.
std::string UkrainianNumberWords(std::string_view digits, Gender gender) {
  if (digits.empty() || digits.size() > 6) return std::string(digits);
  const int first = digits[0] - '0';
  if (digits.size() == 1) return UkrainianUnit(first, gender);
  if (digits.size() == 2 && first == 1) return kUkrainianTeens[digits[1] - '0'];
  if (digits.size() <= 3) {
    return (digits.size() == 2 ? kUkrainianTens : kUkrainianHundreds)[first] +
           UkrainianRest(digits.substr(0, 1), digits.substr(1), gender);
  }
  // Four to six digits leave one to three for the thousands: "1205" is split into "1" and "205".
  const std::string_view thousands = digits.substr(0, digits.size() - 3);
  const std::string rest = UkrainianRest(thousands, digits.substr(thousands.size()), gender);
  // The lone blank means that only zeros followed, as in "5000".
  return UkrainianThousands(thousands) + (rest == " " ? "" : rest);
}

std::string OrdinalWordText(int number) {
  if (number < 1 || number > 199) return "";
  // From 101 the rest is worded by a second call and joined without a space: 112 is "сто" and
  // "двенадцатый". 100 itself must not come here, as a rest of 0 has no word.
  if (number > 100) return "сто"_cp + OrdinalWordText(number - 100);
  const int tens = number / 10;
  const int units = number % 10;
  if (units == 0) return kOrdinalTens[tens];
  // 12 joins "две" and "надцатый"; 10 has already been answered from the tens.
  if (tens == 1) return kOrdinalTeenStems[units] + "надцатый"_cp;
  return kCardinalTens[tens] + kOrdinalUnits[units];
}

std::string DurationShort(int seconds, Profile profile) {
  constexpr Phrase kHours{" ч. "_cp, " г. "_cp, " час "_cp};
  constexpr Phrase kMinutes{" м. "_cp, " хв. "_cp, " мин "_cp};
  constexpr Phrase kSeconds{.russian = " с."_cp, .self_study = " сек"_cp};
  std::string text;
  if (seconds >= 3600) text += std::to_string(seconds / 3600) + kHours.In(profile);
  // Past an hour the minutes are shown even when they are 0: 3605 gives "1 ч. 0 м. 5 с.".
  if (seconds >= 60) text += std::to_string(seconds / 60 % 60) + kMinutes.In(profile);
  return text + std::to_string(seconds % 60) + kSeconds.In(profile);
}

std::string DurationInWords(int seconds, Profile profile) {
  constexpr Phrase kMinute{"минут"_cp, "хвилин"_cp};
  const int minutes = seconds / 60 % 60;
  std::string text;
  if (seconds >= 3600) text += HoursInWords(seconds / 3600, profile) + ' ';
  // Unlike the short form, this one leaves out zero minutes: 3605 is "1 час 5 секунд". The seconds
  // are said even when they are 0.
  if (minutes != 0) text += FeminineCount(minutes, kMinute.In(profile), profile) + ' ';
  return text + FeminineCount(seconds % 60, "секунд"_cp, profile);
}

}  // namespace tutor
