#include <gtest/gtest.h>

#include "core/number_text.h"

namespace {

TEST(NumberText, ShortestFormWithFifteenDigits) {
  const std::pair<double, const char*> cases[] = {
      {1000, "1000"},       {12.5, "12.5"},          {0.1 + 0.2, "0.3"},     {-7.25, "-7.25"},
      {1e-6, "1E-6"},       {1.5e20, "1.5E20"},      {0, "0"},               {0.00001, "0.00001"},
      {-2.5e-7, "-2.5E-7"}, {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E15"},  {1.0 / 3, "0.333333333333333"},
      {2.3000000000000003, "2.3"},                   {100.0, "100"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FloatToText(value), text) << text;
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
  for (const char* bad : {"abc", "", "1.2.3", "1e", "-", "nan", "inf", "0x10", "1,5", "1e999"}) {
    EXPECT_FALSE(TextToFloat(bad, &error).has_value()) << bad;
  }
  TextToFloat("1.2.3", &error);
  EXPECT_EQ(error, "'1.2.3' is not a valid floating point value");
}

TEST(NumberText, FixedDecimals) {
  const struct { double value; int decimals; const char* text; } cases[] = {
      {2.0, 3, "2.000"},   {0.56, 3, "0.560"},     {25.0, 3, "25.000"}, {99.994, 2, "99.99"},
      {123.45, 1, "123.5"}, {-0.0001, 3, "0.000"}, {-1.25, 1, "-1.2"},  {1e12, 2, "1000000000000.00"},
      {7.0, 0, "7"},
  };
  for (const auto& c : cases) EXPECT_EQ(FixedText(c.value, c.decimals), c.text) << c.text;
}

}  // namespace
