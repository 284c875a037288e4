#include <gtest/gtest.h>

#include "options/index_settlement.h"
#include "options/option_pricing.h"

namespace {

struct PremiumCase {
  double last, order, expected;
};

TEST(OptionPricingTest, FillPremiumHeldNearTheLastPremium) {
  const PremiumCase cases[] = {
      {6.0, 7.0, 6.125},  {6.0, 5.0, 5.75}, {6.0, 5.875, 5.875},  // last above 5: -0.25 .. +0.125
      {2.0, 3.0, 2.05},   {2.0, 1.0, 1.9},  {2.0, 1.95, 1.95},    // otherwise -0.10 .. +0.05
      {5.0, 9.0, 5.05},                                           // 5 itself takes the narrow band
      {0.05, -1.0, 0.05}, {0.0, 0.0, 0.0},                        // only a result below 0 becomes 0.05
  };
  for (const PremiumCase& c : cases) {
    EXPECT_DOUBLE_EQ(PremiumFillPrice(c.last, c.order), c.expected) << c.last << " " << c.order;
  }
}

TEST(OptionPricingTest, ClosingPriceNearLastDayIsInTheMoneyAmountNeverNegative) {
  EXPECT_EQ(ClosingPriceNearLastDay(false, 28.5, 25.0), 3.5);
  EXPECT_EQ(ClosingPriceNearLastDay(false, 24.0, 25.0), 0.0);
  EXPECT_EQ(ClosingPriceNearLastDay(true, 22.0, 25.0), 3.0);
  EXPECT_EQ(ClosingPriceNearLastDay(true, 26.0, 25.0), 0.0);
}

struct SimulatedCase {
  bool isPut;
  double strike, price, unitsPerPoint, expected;
};

TEST(OptionPricingTest, SimulatedOpeningPremiums) {
  const SimulatedCase cases[] = {
      {false, 26, 29.25, 1, 3.75},                                 // intrinsic 3.25 + 0.5, to a twentieth
      {false, 26, 33.7, 1, 8.25},                                  // 8.2 above 5: up to an eighth
      {false, 26, 26, 1, 1.0},                                     // at the strike
      {false, 26, 20, 1, 1.0},                                     // out of the money
      {true, 23, 0.0, 1, 23.5},                                    // no trade yet today: put at strike + 0.5
      {true, 23, 21.0, 1, 2.5},    {false, 805, 812.4, 100, 0.6},  // index: 7.4 / 100 + 0.5 = 0.574
      {true, 805, 790, 100, 0.65},
  };
  for (const SimulatedCase& c : cases) {
    EXPECT_DOUBLE_EQ(SimulatedOpeningPremium(c.isPut, c.strike, c.price, c.unitsPerPoint), c.expected)
        << c.strike << " at " << c.price;
  }
}

TEST(OptionPricingTest, IndexSettlementLevel) {
  // Last level 1000 over a five-day mean of 990: raised by 0.1 %.
  EXPECT_DOUBLE_EQ(IndexSettlementLevel({1000, 980, 990, 985, 995}), 1001.0);
  // Not above the mean: the last level itself.
  EXPECT_DOUBLE_EQ(IndexSettlementLevel({985, 980, 990, 995, 1000}), 985.0);
  // The mean is rounded up to an eighth before the comparison: 100.02 -> 100.125.
  EXPECT_DOUBLE_EQ(IndexSettlementLevel({100.1, 100, 100, 100, 99.999999}), 100.1);
  EXPECT_DOUBLE_EQ(IndexSettlementLevel({100.2, 100, 100, 100, 100}), 100.375);
}

}  // namespace
