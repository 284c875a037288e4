#pragma once
// The general number text: how every real is shown to the player and read back.
#include <optional>
#include <string>

// Shortest text with at most 15 significant digits; exponent form ("1E-6",
// "1.5E20") below 0.00001 and beyond 15 integer digits.
std::string FloatToText(double value);

// A window's figure made by summing: a value within a relative 1e-9 of a
// number with at most three decimals is written as that number, so the
// binary residue of a running sum does not show (a sum of twentieths that
// lands at 179.19999999999989 reads 179.2); eighths and cents stay exact,
// and every other value reads as FloatToText writes it.
std::string DisplayNumberText(double value);

// Parses the same forms (blanks around the number allowed). On failure returns
// nothing and, when error is given, sets it to "'<text>' is not a valid
// floating point value".
std::optional<double> TextToFloat(const std::string& text, std::string* error = nullptr);

// The decimal the general number text writes for a finite real other than 0:
// its significant digits (at most 15, no trailing zeros) and the power of ten
// of the first one.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};
DecimalDigits DecimalDigitsOf(double value);

// Whole numbers in plain decimal.
std::string IntToText(long long value);

// A fixed number of decimals, rounded ("2.000", "0.56" with 2), with a point
// whatever the locale and no minus sign on a value that rounds to zero.
std::string FixedText(double value, int decimals);
