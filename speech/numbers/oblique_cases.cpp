/*
 * Words a number and its noun in the case that a CaseTable describes, by joining numeral stems to
 * the endings in that table. CaseWording rounds the value to a Decimal, fixes the prefix, picks
 * the noun's ending with NounForm and has NumberInWords spell the number, before WithOptions
 * applies the template's options. Whole numbers are built from groups of three digits, highest
 * first; a fraction is spelled as two such numbers, with "целых" and a denominator. The word
 * tables hold pointers to CaseTable members, so one set of stems serves whichever case is passed
 * in.
 */
#include "speech/numbers/oblique_cases.h"

#include "base/text.h"
#include "speech/numbers/decimal.h"
#include "speech/numbers/number_template.h"

namespace speech {
namespace {

enum Field { kStem = 1, kSingular, kPlural, kAfterHundreds, kAfterFraction, kRest };

// A stem, the case ending that it takes, if any, and what parts it from the next word.
struct Numeral {
  // An empty stem yields nothing, not even the gap, so a group of zeros stays an empty string.
  // With DativeEndings, "пят" and kStressed give "пяти+ ".
  std::string In(const CaseTable& table) const {
    if (stem.empty()) return {};
    return std::string(stem).append(ending ? table.*ending : "").append(gap);
  }

  std::string_view stem;
  // Null for a word that does not change, such as "сорока+".
  std::string_view CaseTable::*ending = nullptr;
  std::string_view gap = " ";
};

constexpr auto kStressed = &CaseTable::stressed;
constexpr auto kUnstressed = &CaseTable::unstressed;

struct DigitWords {
  Numeral unit, teen, tens;
};

// By digit, and spelled as they are pronounced.
// clang-format off
constexpr DigitWords kWords[] = {
    {{},                                  {"десят"_cp, kUnstressed, "+ "},  {}},
    {{"одн"_cp, &CaseTable::one, ""},     {"оди+ннацат"_cp, kUnstressed},   {}},
    {{"дву"_cp, &CaseTable::two},         {"двена+дцат"_cp, kUnstressed},   {"двадцат"_cp, kStressed}},
    {{"тр"_cp, &CaseTable::three},        {"трина+дцат"_cp, kUnstressed},   {"тридцат"_cp, kStressed}},
    {{"четыр"_cp, &CaseTable::four, ""},  {"четы+рнадцат"_cp, kUnstressed}, {"сорока+"_cp}},
    {{"пят"_cp, kStressed},   {"пятна+дцат"_cp, kUnstressed},   {"пяти+десят"_cp, kUnstressed}},
    {{"шест"_cp, kStressed},  {"шестна+дцат"_cp, kUnstressed},  {"шести+десят"_cp, kUnstressed}},
    {{"сем"_cp, kStressed},   {"семна+дцат"_cp, kUnstressed},   {"семи+десят"_cp, kUnstressed}},
    {{"восм"_cp, kStressed},  {"восемна+дцат"_cp, kUnstressed}, {"восми+десят"_cp, kUnstressed}},
    {{"девят"_cp, kStressed}, {"девятна+дцат"_cp, kUnstressed}, {"девяно+ста"_cp}},
};
// clang-format on

constexpr Numeral kZero{"нул"_cp, &CaseTable::zero};

// The word behind a group of three digits.
struct GroupWord {
  std::string_view stem;
  // The defaults suit the millions and above; the thousands name their own members.
  std::string_view CaseTable::*singular = &CaseTable::million;
  std::string_view CaseTable::*plural = &CaseTable::millions;
};

constexpr std::size_t kThousands = 1;
constexpr GroupWord kGroupWords[] = {
    {},
    {"ты+сяч"_cp, kUnstressed, &CaseTable::thousands},
    {"миллио+н"_cp},
    {"миллиа+рд"_cp},
    {"триллио+н"_cp},
};

std::string HundredsWord(int digit, const CaseTable& table) {
  if (digit < 2) return digit == 1 ? "ста+ "_cp : ""_cp;
  // The unit's stress mark goes, because the ending of the hundreds brings its own: in the dative,
  // "дву+м " becomes "двум" and then "двумста+м ".
  const std::string unit = base::ReplaceAll(kWords[digit].unit.In(table), "+", "");
  return std::string(base::TrimRight(unit)).append(table.hundreds) + ' ';
}

std::string DigitGroupWords(const Decimal& number, std::size_t group, bool feminine,
                            const CaseTable& table) {
  const int units = number.Digit(3 * group);
  const int tens = number.Digit(3 * group + 1);
  const bool singular = units == 1 && tens != 1;

  std::string words =
      HundredsWord(number.Digit(3 * group + 2), table) + kWords[tens].tens.In(table);
  // "одной" is the same in the four cases, so it needs no entry in the table.
  if (singular && feminine) {
    words += "одно+й "_cp;
  } else {
    words += (tens == 1 ? kWords[units].teen : kWords[units].unit).In(table);
  }
  // Returning here keeps 1000000 from being followed by the name of an empty thousands group.
  if (words.empty()) return words;
  const GroupWord& name = kGroupWords[group];
  return words + Numeral{name.stem, singular ? name.singular : name.plural}.In(table);
}

std::string WholeWords(const Decimal& number, bool feminine, const CaseTable& table) {
  if (number.whole == "0") return kZero.In(table);
  std::string words;
  for (std::size_t group = std::size(kGroupWords); group-- > 0;) {
    words += DigitGroupWords(number, group, group == kThousands || (group == 0 && feminine), table);
  }
  return words;
}

// Zero, round hundreds and fractions govern the genitive, so in that case they need no own form.
Field NounForm(const Decimal& number, const CaseTable& table) {
  const bool genitive = table.name == Case::kGenitive;
  if (!number.fraction.empty()) return genitive ? kSingular : kAfterFraction;
  if (number.AgreeingDigit() == 1) return kSingular;
  // Zero counts as round but 100 does not: with DativeEndings, 0, 200 and 1000 take
  // kAfterHundreds, while 100 takes kPlural.
  const bool round = number.Digit(0) == 0 && number.Digit(1) == 0 && number.Digit(2) != 1;
  return round && !genitive ? kAfterHundreds : kPlural;
}

// "двух целых", "одной десятой".
std::string FractionPart(const Decimal& number, const std::string& stem, const CaseTable& table) {
  const Field form = NounForm(number, table);
  // This number has no fraction of its own, so NounForm gives the singular, the plural or, outside
  // the genitive, kAfterHundreds, which keeps "ых". In the dative, 0.5 thus has "целых" after its
  // zero but "деся+тым" after its 5.
  std::string ending = form == kSingular ? "ой"_cp : "ых"_cp;
  if (form == kPlural) ending = "ы"_cp + table.fractions;
  return WholeWords(number, true, table) + ' ' + stem + ending + ' ';
}

std::string NumberInWords(const Decimal& number, bool feminine, const CaseTable& table) {
  const std::string sign = number.negative ? " ми+нус "_cp : ""_cp;
  if (number.fraction.empty()) return sign + WholeWords(number, feminine, table);
  // WholePart() keeps the sign, but FractionPart does not read it, so the minus is spoken once.
  return sign + FractionPart(number.WholePart(), "цел"_cp, table) + ' ' +
         FractionPart(number.Numerator(), number.DenominatorStem(), table);
}

// "об одном", but "о двух".
std::string PrefixBefore(double value, const std::string& prefix, const CaseTable& table) {
  // "о" is matched bare and gets its space below. Other prefixes come back as written, so they
  // must bring their own.
  if (table.name != Case::kPrepositional || prefix != "о"_cp) return prefix;
  return value == 1 ? "об "_cp : "о "_cp;
}

}  // namespace

Wording CaseWording(double value, std::string_view case_template, const CaseTable& endings) {
  const NumberTemplate form(case_template);
  const Decimal number(value);
  const std::string prefix = PrefixBefore(value, form.Prefix(), endings);
  const std::string noun = (number.fraction.empty() ? "" : " ") + form.Field(kStem) +
                           form.Field(NounForm(number, endings)) + form.Field(kRest);
  const std::string words = prefix + NumberInWords(number, form.IsFeminine(), endings);
  return WithOptions({value, prefix, {words}, noun}, form.Options());
}

}  // namespace speech
