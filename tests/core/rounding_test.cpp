#include <gtest/gtest.h>

#include "core/rounding.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct RoundCase {
  double in;
  double eighth;
  double twentieth;
};

TEST(Rounding, UpToEighthsAndTwentieths) {
  const RoundCase cases[] = {
      // 12.3 and -2.3 lie just above their decimal values as doubles, so with
      // no tolerance they rise to the next twentieth.
      {12.3, 12.375, 12.35},  {2.26, 2.375, 2.3}, {7.01, 7.125, 7.05}, {4.0, 4.0, 4.0},     {-2.3, -2.25, -2.25},
      {-2.96, -2.875, -2.95}, {0.0, 0.0, 0.0},    {0.1, 0.125, 0.1},   {39.99, 40.0, 40.0}, {-0.01, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(RoundUpToEighth(c.in), c.eighth) << c.in;
    EXPECT_DOUBLE_EQ(RoundUpToTwentieth(c.in), c.twentieth) << c.in;
  }
}

// Typed values are rounded on the decimal the player typed: one already on
// the step stays as typed.
TEST(Rounding, TypedValuesRoundOnTheirDecimal) {
  const RoundCase cases[] = {
      {12.3, 12.375, 12.3},   {12.31, 12.375, 12.35}, {2.26, 2.375, 2.3},     {7.01, 7.125, 7.05},
      {-2.3, -2.25, -2.3},    {-2.96, -2.875, -2.95}, {-2.95, -2.875, -2.95}, {0.7, 0.75, 0.7},
      {0.1, 0.125, 0.1},      {4.0, 4.0, 4.0},        {0.0, 0.0, 0.0},        {1234567.85, 1234567.875, 1234567.85},
      {12.375, 12.375, 12.4}, {1e-6, 0.125, 0.05},    {-1e-6, 0.0, 0.0},      {0.1 + 0.2, 0.375, 0.3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundTypedUpToEighth(c.in), c.eighth) << c.in;
    EXPECT_EQ(RoundTypedUpToTwentieth(c.in), c.twentieth) << c.in;
  }
  EXPECT_FALSE(std::signbit(RoundTypedUpToTwentieth(-0.01)));  // shown as 0, not -0
}

TEST(Rounding, MultiplesStayPut) {
  for (int k = -80; k <= 80; ++k) {
    EXPECT_EQ(RoundUpToEighth(k / 8.0), k / 8.0);
  }
}

// The ladder of rungs k/n worked out by dividing at each rung: what a
// price rounds to, bit for bit, wherever the rungs are kept.
double LadderOfDivisions(double x, int n) {
  if (!std::isfinite(x)) return x;
  const double whole = std::trunc(x);
  const double fraction = x - whole;
  if (fraction == 0) return x;
  if (fraction > 0) {
    for (int k = 1; k <= n; ++k)
      if (static_cast<double>(k) / n >= fraction) return whole + static_cast<double>(k) / n;
    return whole + 1;
  }
  for (int k = n - 1; k >= 0; --k)
    if (-static_cast<double>(k) / n >= fraction) return whole - static_cast<double>(k) / n;
  return whole;
}

TEST(Rounding, RoundsAsTheLadderOfDivisionsBitForBit) {
  struct Step {
    double (*round)(double);
    int n;
  };
  std::vector<double> prices;
  // On every multiple and the doubles either side of it, and between them.
  for (int k = -240; k <= 240; ++k) {
    const double multiple = k / 120.0 * 3;
    prices.insert(prices.end(), {multiple, std::nextafter(multiple, 1e9), std::nextafter(multiple, -1e9)});
  }
  for (int i = -5000; i <= 5000; ++i) prices.push_back(i / 997.0);
  prices.insert(prices.end(), {1234567.85, 98.7654321, -0.0, 1e-300, -1e-300});
  for (const Step step : {Step{RoundUpToEighth, 8}, Step{RoundUpToTwentieth, 20}}) {
    for (const double price : prices) {
      const double expected = LadderOfDivisions(price, step.n);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(step.round(price)), std::bit_cast<std::uint64_t>(expected))
          << price << " to 1/" << step.n;
    }
  }
}

}  // namespace
