/*
 * Spells a number in genitive words and picks the noun ending that agrees with it. GenitiveWords
 * rounds the value to a Decimal; a whole number goes through WholeWords once, while a fraction is
 * read as two feminine numbers, one before "целых" and one before a denominator such as "десятых".
 * WholeWords runs from the trillions down to the units, and DigitGroupWords takes the words for
 * three digits from the tables. The prefix and the minus are put in front once, for both paths.
 */
#include "speech/numbers/genitives.h"

#include "base/code_page.h"
#include "speech/numbers/decimal.h"
#include "speech/numbers/number_template.h"

namespace speech {
namespace {

// Fields 4 and 5, the endings after round hundreds and after a fraction, are passed over because
// the genitive uses kPlural and kSingular there.
enum Field { kStem = 1, kSingular, kPlural, kRest = 6 };

struct DigitWords {
  std::string_view unit, teen, tens, hundreds;
};

// By digit, and spelled as they are pronounced.
constexpr DigitWords kWords[] = {
    {"", "десяти+ "_cp, "", ""},
    {"одново+"_cp, "оди+ннацати "_cp, "", "ста+ "_cp},
    {"дву+х "_cp, "двена+дцати "_cp, "двадцати+ "_cp, "двухсо+т "_cp},
    {"трё+х "_cp, "трина+дцати "_cp, "тридцати+ "_cp, "трёхсо+т "_cp},
    {"четырё+х"_cp, "четы+рнадцати "_cp, "сорока+ "_cp, "четырёхсо+т "_cp},
    {"пяти+ "_cp, "пятна+дцати "_cp, "пяти+десяти "_cp, "пятисо+т "_cp},
    {"шести+ "_cp, "шестна+дцати "_cp, "шести+десяти "_cp, "шестисо+т "_cp},
    {"семи+ "_cp, "семна+дцати "_cp, "семи+десяти "_cp, "семисо+т "_cp},
    {"восми+ "_cp, "восемна+дцати "_cp, "восми+десяти "_cp, "восмисо+т "_cp},
    {"девяти+ "_cp, "девятна+дцати "_cp, "девяно+ста "_cp, "девятисо+т "_cp},
};

// The word behind a group of three digits.
struct GroupWord {
  std::string_view singular, plural;
};

constexpr std::size_t kThousands = 1;
constexpr GroupWord kGroupWords[] = {
    {},
    {"ты+сячи "_cp, "ты+сяч "_cp},
    {"миллио+на "_cp, "миллио+нов "_cp},
    {"миллиа+рда "_cp, "миллиа+рдов "_cp},
    {"триллио+на "_cp, "триллио+нов "_cp},
};

std::string DigitGroupWords(const Decimal& number, std::size_t group, bool feminine) {
  const int units = number.Digit(3 * group);
  const int tens = number.Digit(3 * group + 1);
  const int hundreds = number.Digit(3 * group + 2);
  const bool singular = units == 1 && tens != 1;

  std::string words(kWords[hundreds].hundreds);
  words += kWords[tens].tens;
  if (singular && feminine) {
    words += "одно+й "_cp;
  } else {
    // When the tens digit is 1, the units digit selects a teen. The tens column is empty for 1, so
    // 12 gives "двена+дцати " alone.
    words += tens == 1 ? kWords[units].teen : kWords[units].unit;
  }
  // A group of zeros must not be named, or 1000000 would gain a "ты+сяч " after its million.
  if (words.empty()) return words;
  return words += singular ? kGroupWords[group].singular : kGroupWords[group].plural;
}

std::string WholeWords(const Decimal& number, bool feminine) {
  if (number.whole == "0") return "нуля+ "_cp;
  std::string words;
  for (std::size_t group = std::size(kGroupWords); group-- > 0;) {
    // The word for a thousand is feminine whatever is counted, so 21000 ends in "одно+й ты+сячи ".
    // The noun's own gender reaches the last group alone.
    words += DigitGroupWords(number, group, group == kThousands || (group == 0 && feminine));
  }
  return words;
}

// "двух целых", "одной десятой".
std::string FractionPart(const Decimal& number, const std::string& stem) {
  const std::string ending = number.AgreeingDigit() == 1 ? "ой"_cp : "ых"_cp;
  return WholeWords(number, true) + ' ' + stem + ending + ' ';
}

}  // namespace

std::string GenitiveWords(double value, std::string_view genitive_template) {
  const NumberTemplate form(genitive_template);
  const Decimal number(value);
  const std::string lead = form.Prefix() + (number.negative ? " ми+нус "_cp : ""_cp);
  const auto noun = [&](Field ending) {
    return form.Field(kStem) + form.Field(ending) + form.Field(kRest);
  };
  if (number.fraction.empty()) {
    return form.Phrase(lead + WholeWords(number, form.IsFeminine()),
                       noun(number.AgreeingDigit() == 1 ? kSingular : kPlural));
  }
  // After a fraction the noun is singular, as in "двух целых пяти десятых файла".
  return form.Phrase(lead + FractionPart(number.WholePart(), "цел"_cp) + ' ' +
                         FractionPart(number.Numerator(), number.DenominatorStem()),
                     ' ' + noun(kSingular));
}

}  // namespace speech
