#include <gtest/gtest.h>

#include <vector>

#include "trading/commission_share.h"
#include "trading/trade_record.h"

namespace {

TEST(CommissionShare, PartRoundsUpToATwentiethAndNoWholeOwesNothing) {
  EXPECT_DOUBLE_EQ(CommissionShare(65.0, 500, 200), 26.0);
  EXPECT_DOUBLE_EQ(CommissionShare(45.0, 700, 100), 6.45);  // 6.428...
  EXPECT_DOUBLE_EQ(CommissionShare(45.0, 0, 100), 0.0);
}

// Shares of a commission split where each part is a whole number of
// twentieths add up to the commission: no part picks up a rounding step from
// binary fractions.
TEST(CommissionShare, SharesOfASplitOnTwentiethsAddUpToTheCommission) {
  struct Case {
    double commission;
    std::int64_t whole;
    std::vector<std::int64_t> parts;
  };
  const Case cases[] = {
      {70.0, 500, {300, 200}},  // a covered call's delivery: 42 and 28
      {65.0, 500, {300, 200}},
      {77.0, 700, {100, 200, 400}},
      {110.0, 1000, {300, 300, 400}},
  };
  for (const Case& c : cases) {
    double sum = 0.0;
    for (std::int64_t part : c.parts) sum += CommissionShare(c.commission, c.whole, part);
    EXPECT_DOUBLE_EQ(sum, c.commission) << c.commission << " over " << c.whole;
  }
  EXPECT_EQ(CommissionShare(70.0, 500, 300), 42.0);
  EXPECT_EQ(CommissionShare(70.0, 500, 200), 28.0);
}

TEST(CommissionShare, TheWholeOpeningQuantityTakesTheCommissionUnrounded) {
  TradeRecordC record;
  record.liQuantity = 300;
  record.dOpenComm = 45.01;
  EXPECT_DOUBLE_EQ(OpeningCommissionShare(record, 300), 45.01);
  EXPECT_DOUBLE_EQ(OpeningCommissionShare(record, 100), 15.05);  // 15.003...
}

}  // namespace
