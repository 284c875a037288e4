/*
 * Pins the broker's arithmetic with worked numbers: stock commissions, margin and loan, margin
 * calls, option commissions, and the saved form of the schedules. Each calculation reads only the
 * schedules in the BrokerC, which start at default values, so a test changes a schedule member to
 * see its effect. Prices on the edge of a band are tested on purpose, since an edge belongs to the
 * lower band.
 */
#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/saved_io.h"
#include "trading/broker.h"

namespace {

struct CommissionCase {
  std::int32_t shares;
  double price;
  double commission;
};

class StockCommissionTest : public ::testing::TestWithParam<CommissionCase> {};

// A trade worth no more than 2000 pays the minimum of 45; above that it pays the base of 40 plus a
// rate per share chosen by price. So 500 shares at 15 are worth 7500 and cost 40 + 500 * 0.05 =
// 65, while 400 at 5 are worth exactly 2000 and cost 45.
TEST_P(StockCommissionTest, DefaultSchedule) {
  const BrokerC broker;
  EXPECT_DOUBLE_EQ(broker.StockCommission(GetParam().shares, GetParam().price), GetParam().commission);
}

INSTANTIATE_TEST_SUITE_P(Broker, StockCommissionTest,
                         ::testing::Values(CommissionCase{100, 15.0, 45.0},  // value 1500: minimum
                                           CommissionCase{500, 15.0, 65.0}, CommissionCase{1000, 40.0, 110.0},
                                           CommissionCase{400, 5.0, 45.0},  // value exactly 2000
                                           CommissionCase{401, 5.0, 48.02}, CommissionCase{3000, 0.80, 55.0},
                                           CommissionCase{2001, 1.0, 50.005},  // price 1.00 in the first band
                                           CommissionCase{300, 10.0, 52.0},    // price 10.00 in the third band
                                           CommissionCase{100, 30.0, 46.0},    // 30.00 in the fifth band
                                           CommissionCase{100, 30.01, 47.0}));

TEST(Broker, RateAboveThresholdMayChargeLessThanTheMinimum) {
  BrokerC broker;
  broker.StockComm.dStockBase = 0.0;
  // Value 2100 is above the threshold, so 2100 shares at 0.005 are charged: 10.5.
  EXPECT_DOUBLE_EQ(broker.StockCommission(2100, 1.0), 10.5);
}

TEST(Broker, MarginRequiredBands) {
  const BrokerC broker;
  // The value of 2500 at 60 % gives 1500, and the loan in the next check is the rest, 1000. A
  // position gets a requirement only when its price is above 1.50 and its value above 1000.
  EXPECT_DOUBLE_EQ(broker.MarginRequired(1000, 2.50), 1500.0);
  EXPECT_DOUBLE_EQ(broker.LoanValue(1000, 2.50, 1500.0), 1000.0);
  EXPECT_DOUBLE_EQ(broker.MarginRequired(1000, 1.50), 0.0);  // price not above 1.50
  EXPECT_DOUBLE_EQ(broker.MarginRequired(600, 1.60), 0.0);   // value 960 not above 1000
  EXPECT_DOUBLE_EQ(broker.MarginRequired(1000, 1.60), 1280.0);
  EXPECT_DOUBLE_EQ(broker.MarginRequired(1000, 2.0), 1600.0);  // 2.00 still at 80 %
  EXPECT_DOUBLE_EQ(broker.MarginRequired(1000, 3.0), 1800.0);  // 3.00 still at 60 %
  // Above 3.00 the last rate applies: 50 % of 10000.
  EXPECT_DOUBLE_EQ(broker.MarginRequired(1000, 10.0), 5000.0);
}

TEST(Broker, MarginCall) {
  const BrokerC broker;
  // Bought 1000 at 10 with margin 5000; at 8 the supported loan is 8000 - 4000.
  EXPECT_DOUBLE_EQ(broker.MarginCall(1000, 10.0, 8.0, 5000.0), 1000.0);
  // The loan is the purchase value less the margin paid, 10000 - 6000 = 4000, which is just what
  // the value of 8000 still supports, so nothing is called.
  EXPECT_DOUBLE_EQ(broker.MarginCall(1000, 10.0, 8.0, 6000.0), 0.0);
  EXPECT_DOUBLE_EQ(broker.MarginCall(1000, 10.0, 10.0, 5000.0), 0.0);  // price not fallen
  // A margin of 0 means no loan, not a loan of the full 10000; otherwise this fall to half the
  // price would bring a call.
  EXPECT_DOUBLE_EQ(broker.MarginCall(1000, 10.0, 5.0, 0.0), 0.0);      // no margin
  // Below 1.50 no margin is required, so the whole value supports the loan.
  EXPECT_DOUBLE_EQ(broker.MarginCall(1000, 2.0, 1.40, 400.0), 1600.0 - 1400.0);
}

// An option trade pays a base of 35 plus a rate per contract. Equity options choose the rate by
// price, so 10 at 2.50 cost 35 + 10 * 2 = 55 and 10 at 2.00, still in the first band, 35 + 10 *
// 1.5 = 50. Index options have one rate for all prices.
TEST(Broker, OptionCommissions) {
  BrokerC broker;
  EXPECT_DOUBLE_EQ(broker.EquityOptionCommission(10, 2.50), 55.0);
  EXPECT_DOUBLE_EQ(broker.EquityOptionCommission(10, 2.0), 50.0);
  EXPECT_DOUBLE_EQ(broker.EquityOptionCommission(1, 5.01), 38.5);
  EXPECT_DOUBLE_EQ(broker.IndexOptionCommission(10), 55.0);
  // A rate of zero leaves just the base; the second equity rate is the one a price of 2.50 uses.
  broker.IdxOpComm.dIdxOpComm1 = 0.0;
  broker.EqOpComm.dEqOpComm2 = 0.0;
  EXPECT_DOUBLE_EQ(broker.IndexOptionCommission(10), 35.0);
  EXPECT_DOUBLE_EQ(broker.EquityOptionCommission(10, 2.50), 35.0);
}

TEST(Broker, SavesTheFourSchedulesButNotTheTotal) {
  BrokerC broker;
  broker.StockComm.dStockBase = 41.0;
  broker.StockComm.dStockPriceForMin = 2500.0;
  broker.StockMargin.dMarg3 = 55.0;
  broker.EqOpComm.dEqOpComm5 = 3.75;
  broker.IdxOpComm.dIdxOpComm1 = 2.25;
  broker.dTotalCommission = 999.0;
  BinaryWriter out;
  SaveSaved(out, broker);
  ASSERT_EQ(out.Data().size(), kBrokerRecordSize);
  std::vector<std::uint8_t> bytes = out.TakeData();
  BinaryReader first(bytes);
  EXPECT_DOUBLE_EQ(first.F64(), 41.0);  // the base commission leads

  BrokerC loaded;
  // Neither this 12 nor the 999 set before saving may survive, so the zero checked at the end
  // shows that loading resets the total.
  loaded.dTotalCommission = 12.0;
  BinaryReader in(bytes);
  LoadSaved(in, loaded);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(in.Remaining(), 0u);
  EXPECT_DOUBLE_EQ(loaded.StockComm.dStockBase, 41.0);
  EXPECT_DOUBLE_EQ(loaded.StockComm.dStockPriceForMin, 2500.0);
  EXPECT_DOUBLE_EQ(loaded.StockMargin.dMarg3, 55.0);
  EXPECT_DOUBLE_EQ(loaded.EqOpComm.dEqOpComm5, 3.75);
  EXPECT_DOUBLE_EQ(loaded.IdxOpComm.dIdxOpComm1, 2.25);
  EXPECT_DOUBLE_EQ(loaded.dTotalCommission, 0.0);
}

}  // namespace
