// A number as the digits that its words are made from.
#pragma once

#include <cstddef>
#include <string>

namespace speech {

// As many as have a name: tenths, hundredths and thousandths.
inline constexpr int kDecimals = 3;

// Without a sign, rounded to so many decimals.
std::string FixedDigits(double value, int decimals);

// Rounded to kDecimals.
struct Decimal {
  explicit Decimal(double value);

  // A digit of the whole part, 0 being the units; 0 beyond its length.
  int Digit(std::size_t place) const;
  // The last digit, which chooses a noun's form; but 0 from 10 to 19, which all count as many.
  int AgreeingDigit() const { return Digit(1) == 1 ? 0 : Digit(0); }
  // "12" or "12.5", without the sign.
  std::string Written() const { return fraction.empty() ? whole : whole + '.' + fraction; }
  // The whole part and the fraction's digits as numbers of their own.
  Decimal WholePart() const;
  Decimal Numerator() const;
  // The stem of "десятых", "сотых" or "тысячных", for a number that has a fraction.
  std::string DenominatorStem() const;

  bool negative;
  std::string whole;
  std::string fraction;  // Without trailing zeros.
};

}  // namespace speech
