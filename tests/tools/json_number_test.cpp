#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "json/json_number.h"

namespace {

std::string Written(double value) {
  char text[kMostNumberChars];
  return {text, NumberText(value, text)};
}

std::string Shortest(double value) {
  char text[64];
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
}

// Every value that is no whole number is written as its shortest round-trip
// text, the one std::to_chars gives; the values of few binary places, which
// take a shorter way, are checked where that way ends.
void ExpectShortest(const std::vector<double>& values) {
  for (const double value : values) {
    if (IsWrittenWhole(value)) continue;
    ASSERT_EQ(Written(value), Shortest(value)) << "for the value " << Shortest(value);
  }
}

TEST(JsonNumberTest, PricesInEighthsAndFinerAreWrittenAsTheirShortestText) {
  std::vector<double> values;
  for (std::int64_t units = -300000; units <= 300000; ++units) values.push_back(std::ldexp(units, -10));
  ExpectShortest(values);
  EXPECT_EQ(Written(29.625), "29.625");
  EXPECT_EQ(Written(-0.125), "-0.125");
  EXPECT_EQ(Written(0.0009765625), "0.0009765625");
}

TEST(JsonNumberTest, LargeValuesOfFewBinaryPlacesAreWrittenAsTheirShortestText) {
  // Values of 1 to 12 binary places at every magnitude up to where a double
  // holds no fraction, and around 2^51 / 10^places, where a value's
  // neighbours come near half a unit of its last decimal place.
  std::vector<double> values;
  for (int places = 1; places <= 12; ++places) {
    const double step = std::ldexp(1.0, -places);
    std::vector<double> centres;
    for (int exponent = 0; exponent <= 53; ++exponent) centres.push_back(std::ldexp(1.0, exponent));
    const double edge = std::ldexp(1.0, 51) / std::pow(10.0, places);
    centres.push_back(std::ldexp(std::floor(std::ldexp(edge, places)), -places));
    for (const double centre : centres) {
      for (int i = -40; i <= 40; ++i) {
        values.push_back(centre + i * step);
        values.push_back(-(centre + i * step));
      }
    }
  }
  ExpectShortest(values);
}

TEST(JsonNumberTest, OtherValuesAreWrittenAsTheirShortestText) {
  std::mt19937_64 random(20270102);
  std::uniform_int_distribution<std::uint64_t> bits;
  std::uniform_int_distribution<int> places(0, 14);
  std::uniform_int_distribution<std::int64_t> units(-(std::int64_t{1} << 53), std::int64_t{1} << 53);
  std::vector<double> values = {0.1 + 0.2, 16490.300000000003, 1e-7, 5e-324, 1.7976931348623157e308, 0.001};
  for (int i = 0; i < 200000; ++i) {
    const double any = std::bit_cast<double>(bits(random));
    if (std::isfinite(any)) values.push_back(any);
    values.push_back(std::ldexp(static_cast<double>(units(random)), -places(random)));
  }
  ExpectShortest(values);
}

}  // namespace
