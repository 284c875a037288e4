/*
 * Checks the conversion of doubles to decimal text and back. Tables of literal strings pin the
 * layout FloatToText, DisplayNumberText and FixedText must give, while a large sweep compares
 * FloatToText with PrintfText, a second route to the same text through snprintf. The parsing test
 * feeds FloatToText's output to TextToFloat, then tries hand-written forms and texts that must be
 * refused.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/number_text.h"

namespace {

// The number text built from the C library's exact rounding to 15 digits.
std::string PrintfText(double value) {
  // Negative zero compares equal to 0 as well, so it also gives "0" with no sign.
  if (value == 0) return "0";
  char buffer[64];
  // One digit before the point and 14 after it make 15. Rounding happens here, so the exponent
  // read below already includes a carry: 999999999999999.9 prints as 1.00000000000000e+15 and ends
  // as "1E15".
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
  std::string digits;
  const char* at = buffer;
  for (; *at != 'e'; ++at)
    if (*at != '.') digits += *at;
  const int exponent = std::atoi(at + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string text = value < 0 ? "-" : "";
  // Exponents -5 to 14 are written plainly: 0.00001 stays as it is, while 1e-6 becomes "1E-6".
  if (exponent < -5 || exponent >= 15) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    return text + "E" + std::to_string(exponent);
  }
  // For 0.00025 the exponent is -4 and the digits are "25", so three zeros go between the point
  // and the digits.
  if (exponent < 0) return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto whole = static_cast<std::size_t>(exponent + 1);
  // The stripped zeros are put back before the point: 1000 has the digit "1" and four whole
  // places, so three zeros follow.
  if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
  return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

TEST(NumberText, ShortestFormWithFifteenDigits) {
  const std::pair<double, const char*> cases[] = {
      {1000, "1000"},
      {12.5, "12.5"},
      {0.1 + 0.2, "0.3"},
      {-7.25, "-7.25"},
      {1e-6, "1E-6"},
      {1.5e20, "1.5E20"},
      {0, "0"},
      {0.00001, "0.00001"},
      {-2.5e-7, "-2.5E-7"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E15"},
      {1.0 / 3, "0.333333333333333"},
      {2.3000000000000003, "2.3"},
      {100.0, "100"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FloatToText(value), text) << text;
}

// Short and long digit strings alike: prices in eighths and twentieths,
// cents, values that need all 15 digits or more, and any bit pattern.
TEST(NumberText, RoundsAnyValueToFifteenDigits) {
  std::vector<double> values = {0.1 + 0.2,
                                1.0 / 3,
                                2.0 / 3,
                                123456789012345.6,
                                999999999999999.9,
                                99999.999999999995,
                                0.000099999999999999995,
                                1e-5,
                                9.9999999999999995e-6,
                                5e-324,
                                2.2250738585072014e-308,
                                2.2250738585072009e-308,
                                1.7976931348623157e308,
                                1e15,
                                999999999999999.0};
  for (int k = -4000; k <= 4000; ++k) {
    values.push_back(k / 8.0);
    values.push_back(k * 0.05);
    values.push_back(k / 100.0 + 1000.0);
    values.push_back(k * 1.1);
  }
  // The fixed seed makes the bit patterns the same on every run, so a failure can be repeated.
  std::mt19937_64 bits(20261223);
  std::uniform_real_distribution<double> amounts(-1e6, 1e6);
  for (int i = 0; i < 200000; ++i) {
    const double v = std::bit_cast<double>(bits());
    // Infinities and NaNs must stay out: PrintfText scans for an 'e', which their printed form
    // lacks.
    if (std::isfinite(v)) values.push_back(v);
    values.push_back(amounts(bits));
  }
  // Stops at the first mismatch and prints the value in hex, which shows its exact bits.
  for (double v : values) ASSERT_EQ(FloatToText(v), PrintfText(v)) << std::hexfloat << v;
}

TEST(DisplayNumberText, SumsShowWithoutTheirBinaryResidue) {
  // Running sums of twentieths and of cents.
  double interest = 0;
  for (int day = 0; day < 3584; ++day) interest += 0.05;
  double cents = 0;
  for (int i = 0; i < 100000; ++i) cents += 0.01;
  // Both sums must really carry residue, or the cases below would pass without any clean-up.
  ASSERT_NE(FloatToText(interest), "179.2");
  ASSERT_NE(FloatToText(cents), "1000");
  const std::pair<double, const char*> cases[] = {
      {interest, "179.2"},
      {-interest, "-179.2"},
      {0.1 + 0.2, "0.3"},
      {cents, "1000"},
      {12.375 + 1e-12, "12.375"},  // an eighth
      {99.99 - 1e-12, "99.99"},    // a cent
      {0.0625, "0.0625"},          // four decimals are no residue
      {1.0 / 3, "0.333333333333333"},
      {0.0004, "0.0004"},  // small values keep their digits
      {2.5e-7, "2.5E-7"},
      {12.0001, "12.0001"},  // a fourth decimal well above the residue
      {1.5e20, "1.5E20"},
      {1.7976931348623157e308, "1.79769313486232E308"},
      {0, "0"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(DisplayNumberText(value), text) << text;
}

TEST(NumberText, ParsesWhatItWritesAndRefusesTheRest) {
  for (double v : {1000.0, 12.5, 0.3, -7.25, 1e-6, 1.5e20, 0.0}) {
    const auto parsed = TextToFloat(FloatToText(v));
    ASSERT_TRUE(parsed.has_value()) << v;
    EXPECT_DOUBLE_EQ(*parsed, v);
  }
  EXPECT_DOUBLE_EQ(*TextToFloat(" 2.5 "), 2.5);
  EXPECT_DOUBLE_EQ(*TextToFloat(".5"), 0.5);
  EXPECT_DOUBLE_EQ(*TextToFloat("+3e2"), 300);
  std::string error;
  // Besides malformed numbers this covers words and hex that strtod would take, a decimal comma,
  // and 1e999, which is beyond the range of a double.
  for (const char* bad : {"abc", "", "1.2.3", "1e", "-", "nan", "inf", "0x10", "1,5", "1e999"}) {
    EXPECT_FALSE(TextToFloat(bad, &error).has_value()) << bad;
  }
  TextToFloat("1.2.3", &error);
  EXPECT_EQ(error, "'1.2.3' is not a valid floating point value");
}

// -1.25 is an exact tie in binary and goes to the even digit, "-1.2"; -0.0001 rounds to zero and
// loses its sign.
TEST(NumberText, FixedDecimals) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {2.0, 3, "2.000"},    {0.56, 3, "0.560"},    {25.0, 3, "25.000"}, {99.994, 2, "99.99"},
      {123.45, 1, "123.5"}, {-0.0001, 3, "0.000"}, {-1.25, 1, "-1.2"},  {1e12, 2, "1000000000000.00"},
      {7.0, 0, "7"},
  };
  for (const auto& c : cases) EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.text;
}

}  // namespace
