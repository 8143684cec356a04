#include "speech/numbers/cardinals.h"

#include "base/code_page.h"
#include "base/letters.h"
#include "speech/numbers/decimal.h"
#include "speech/numbers/number_template.h"

namespace speech {
namespace {

enum Field { kStem = 1, kAfterOne, kAfterTwo, kAfterFive, kRest };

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
  digits.back() = digits.size() == 1 ? ' ' : '0';
  return digits += word;
}

std::string CountPhrase(const Decimal& number, const NumberTemplate& form, CountCase count_case) {
  const std::string sign = number.negative ? "minus" : "";
  return form.Phrase(form.Prefix() + ' ' + sign + Digits(number, form, count_case),
                     Noun(number, form));
}

std::vector<std::string> FractionPhrases(const Decimal& number, const NumberTemplate& form) {
  const std::string noun = form.Phrase("", Noun(number, form));
  if (!form.WantsNumber()) return {noun};
  const NumberTemplate wholes("ж/"_cp + form.Prefix() + "-це+л-ую-ых-ых- -"_cp);
  const NumberTemplate parts("ж-"_cp + number.DenominatorStem() + "-ую-ых-ых"_cp);
  return {CountPhrase(number.WholePart(), wholes, CountCase::kAccusative),
          CountPhrase(number.Numerator(), parts, CountCase::kAccusative), noun};
}

}  // namespace

std::vector<std::string> CardinalPhrases(double value, std::string_view count_template,
                                         CountCase count_case) {
  const NumberTemplate form(base::LowerText(count_template));
  if (form.IsSilent()) return {};
  const Decimal number(value);
  if (count_case == CountCase::kAccusative && !number.fraction.empty()) {
    return FractionPhrases(number, form);
  }
  return {CountPhrase(number, form, count_case)};
}

}  // namespace speech
