/*
 * Words a count mostly in digits, replacing a final 1 or 2 with a word where the noun's gender
 * calls for it. CardinalWording lowers the template, rounds the value to a Decimal and gathers the
 * number phrases and the noun, which WithOptions then joins. An accusative fraction takes another
 * path: its whole part and its numerator are worded as two feminine counts by the same helpers,
 * with small templates made on the spot.
 */
#include "speech/numbers/cardinals.h"

#include "base/code_page.h"
#include "base/letters.h"
#include "speech/numbers/decimal.h"
#include "speech/numbers/number_template.h"

namespace speech {
namespace {

enum Field { kStem = 1, kAfterOne, kAfterTwo, kAfterFive, kRest };

// A fraction takes the form used after 2 to 4, whatever its digits. Otherwise 21 agrees as 1,
// while 11 has the agreeing digit 0 and takes the form after 5.
std::string Noun(const Decimal& number, const NumberTemplate& form) {
  const int digit = number.AgreeingDigit();
  const bool few = !number.fraction.empty() || (digit >= 2 && digit <= 4);
  const Field ending = few ? kAfterTwo : digit == 1 ? kAfterOne : kAfterFive;
  return form.Field(kStem) + form.Field(ending) + form.Field(kRest);
}

// The word for a last digit that the driver would read in the wrong gender; otherwise empty.
std::string_view GenderedDigit(int digit, const NumberTemplate& form, CountCase count_case) {
  if (digit == 1 && form.IsFeminine()) {
    // The Latin letters are meant; the transcription reads them as Russian ones.
    return count_case == CountCase::kAccusative ? " odnу+ "_cp : " odnа+ "_cp;
  }
  if (digit == 2 && form.IsFeminine()) return " две "_cp;
  return digit == 1 && form.IsNeuter() ? "одно+ "_cp : ""_cp;
}

std::string Digits(const Decimal& number, const NumberTemplate& form, CountCase count_case) {
  std::string digits = number.Written();
  if (digits == "0") return " ноль "_cp;
  const std::string_view word = GenderedDigit(number.AgreeingDigit(), form, count_case);
  if (word.empty() || !number.fraction.empty()) return digits;
  // The replaced digit leaves a zero, so that the feminine 21 becomes "20" and then the word for
  // one. A lone digit leaves a space, as a zero there would be read out.
  digits.back() = digits.size() == 1 ? ' ' : '0';
  return digits += word;
}

std::string SpokenNumber(const Decimal& number, const NumberTemplate& form, CountCase count_case) {
  return form.Prefix() + (number.negative ? " minus" : " ") + Digits(number, form, count_case);
}

// "две целых", "одну десятую".
std::string FractionPart(const Decimal& number, const NumberTemplate& form) {
  return SpokenNumber(number, form, CountCase::kAccusative) + ' ' + Noun(number, form) + ' ';
}

std::vector<std::string> NumberPhrases(const Decimal& number, const NumberTemplate& form,
                                       CountCase count_case) {
  if (count_case != CountCase::kAccusative || number.fraction.empty()) {
    return {SpokenNumber(number, form, count_case)};
  }
  // The prefix goes with the whole part so that it is spoken once. So does the minus: WholePart()
  // keeps the sign, while Numerator() is built from bare digits.
  const NumberTemplate wholes("ж/"_cp + form.Prefix() + "-це+л-ую-ых-ых- -"_cp);
  const NumberTemplate parts("ж-"_cp + number.DenominatorStem() + "-ую-ых-ых"_cp);
  // The noun gets a phrase of its own.
  return {FractionPart(number.WholePart(), wholes), FractionPart(number.Numerator(), parts), ""};
}

}  // namespace

Wording CardinalWording(double value, std::string_view count_template, CountCase count_case) {
  const NumberTemplate form(base::LowerText(count_template));
  const Decimal number(value);
  return WithOptions(
      {value, form.Prefix(), NumberPhrases(number, form, count_case), Noun(number, form)},
      form.Options());
}

}  // namespace speech
