/*
 * Rounds a value to decimal text and cuts it into whole and fraction digits, from which the
 * wording code takes single digits, the numerator and the denominator's name.
 */
#include "speech/numbers/decimal.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "base/code_page.h"
#include "base/text.h"

namespace speech {
namespace {

constexpr std::string_view kDenominatorStems[kDecimals] = {"деся+т"_cp, "со+т"_cp, "ты+сячн"_cp};

}  // namespace

std::string FixedDigits(double value, int decimals) {
  char digits[base::kMaxTextLength + 1];
  std::snprintf(digits, sizeof digits, "%.*f", decimals, std::abs(value));
  return digits;
}

Decimal::Decimal(double value) : negative(value < 0), whole(FixedDigits(value, kDecimals)) {
  const auto point = whole.find('.');
  if (point == whole.npos) return;
  // The fraction is taken out before `whole` is cut, since both start in the same text: 12.5
  // arrives as "12.500" and ends as "12" and "5".
  fraction = base::TrimRight(std::string_view(whole).substr(point + 1), "0");
  whole.resize(point);
}

int Decimal::Digit(std::size_t place) const {
  return place < whole.size() ? whole[whole.size() - 1 - place] - '0' : 0;
}

Decimal Decimal::WholePart() const {
  Decimal part = *this;
  part.fraction.clear();
  return part;
}

Decimal Decimal::Numerator() const { return Decimal(base::ParseInt(fraction).value_or(0)); }

std::string Decimal::DenominatorStem() const {
  // The length picks the name, leading zeros included, so "05" means hundredths. An empty fraction
  // would put the index out of range; test for one first.
  return std::string(kDenominatorStems[fraction.size() - 1]);
}

}  // namespace speech
