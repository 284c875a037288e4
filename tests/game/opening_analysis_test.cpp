#include <gtest/gtest.h>

#include "game/opening_analysis.h"
#include "trading/broker.h"
#include "trading/trade_record.h"

namespace {

OptSeriesC Series(bool put, double strike) {
  OptSeriesC s;
  s.bIsPut = put ? 1 : 0;
  s.dStrike = strike;
  return s;
}

// Row numbers must run on from first without a gap. A wrong row count ends this helper at once, so
// the loop cannot index past either list, but the calling test still carries on.
void ExpectRows(const QuickAnalysis& a, const std::vector<std::pair<const char*, double>>& rows, int first) {
  ASSERT_EQ(a.rows.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(a.rows[i].number, first + static_cast<int>(i));
    EXPECT_EQ(a.rows[i].caption, rows[i].first) << "row " << a.rows[i].number;
    EXPECT_DOUBLE_EQ(a.rows[i].value, rows[i].second) << "row " << a.rows[i].number;
  }
}

class OpeningAnalysisTest : public ::testing::Test {
 protected:
  BrokerC broker;  // default schedules
};

// The expected commissions fit 35 + 20 * 1.5 = 65 for the option trade and 40 + 2000 * 0.06 = 160
// for each stock trade.
TEST_F(OpeningAnalysisTest, BuyingEquityCalls) {
  // 20 calls at 1.5, strike 25, last close 27: 2000 shares.
  const QuickAnalysis a = OpeningQuickAnalysis(Series(false, 25), false, tkLongOption, 20, 1.5, 27, broker);
  EXPECT_TRUE(a.nineRowGroup);
  ExpectRows(a,
             {{"- Premium paid:", 3000},
              {"- Commission:", 65},
              {"= Total paid:", 3065},
              {"- Buy at strike:", 50000},
              {"- Comm to exercise:", 160},
              {"= Total paid:", 53225},
              {"+ Sold at market * :", 54000},
              {"- Comm to sell:", 160},
              {"= Net profit:", 615}},
             1);
  EXPECT_EQ(a.Line(10), "* Based on last trading day's close");
  EXPECT_EQ(a.Line(11), "Loss if not exercised $ 3065   Profit if exercised $ 615");
  // The break-even price covers the resale commission too: (53225 + 160) / 2000 = 26.6925, shown
  // rounded up as 26.75.
  EXPECT_EQ(a.Line(12), "Underlying stock must rise above $ 26.75 to be profitable");
  EXPECT_EQ(a.Row(1)->text, "3000");
}

TEST_F(OpeningAnalysisTest, BuyingEquityPuts) {
  // 10 puts at 2, strike 25, last close 22: 1000 shares.
  const QuickAnalysis a = OpeningQuickAnalysis(Series(true, 25), false, tkLongOption, 10, 2, 22, broker);
  ExpectRows(a,
             {{"- Premium paid:", 2000},
              {"- Commission:", 50},
              {"= Total paid:", 2050},
              {"- Buy at market * :", 22000},
              {"- Comm to buy:", 100},
              {"= Total paid:", 24150},
              {"+ Strike rec'd on exercise:", 25000},
              {"- Comm to sell:", 100},
              {"= Net profit:", 750}},
             1);
  EXPECT_EQ(a.Line(10), "* Based on last trading day's close, assuming uncovered position");
  // For a put the costs come off the strike: (25000 - 2050 - 100 - 100) / 1000 = 22.75.
  EXPECT_EQ(a.Line(12), "Underlying stock must fall below $ 22.75 to be profitable");
}

TEST_F(OpeningAnalysisTest, BuyingOutOfTheMoneyShowsTheLossIfExercised) {
  const QuickAnalysis a = OpeningQuickAnalysis(Series(false, 25), false, tkLongOption, 1, 1, 24, broker);
  // 100 × 24 − (100 + 36.5 + 2500 + 46) − 46
  EXPECT_EQ(a.Row(9)->caption, "= Net loss:");
  EXPECT_DOUBLE_EQ(a.Row(9)->value, 328.5);
  // Letting the option lapse costs just the premium and its commission, 100 + 36.5, so here
  // exercising is the dearer choice.
  EXPECT_EQ(a.Line(11), "Loss if not exercised $ 136.5   Loss if exercised $ 328.5");
}

TEST_F(OpeningAnalysisTest, WritingEquityCallsAndPuts) {
  const QuickAnalysis calls = OpeningQuickAnalysis(Series(false, 25), false, tkShortOption, 20, 1.5, 27, broker);
  // The writer already holds the premium, so row 6 is what the stock costs beyond it: 54000 + 160
  // - 2935 = 51225. Then 50000 - 51225 - 160 = -1385 gives the net loss.
  ExpectRows(calls,
             {{"+ Premium rec'd:", 3000},
              {"- Commission:", 65},
              {"= Total rec'd:", 2935},
              {"- Buy at market * :", 54000},
              {"- Comm to buy:", 160},
              {"= Total paid:", 51225},
              {"+ Strike rec'd on exercise:", 50000},
              {"- Comm to sell:", 160},
              {"= Net loss:", 1385}},
             1);
  EXPECT_EQ(calls.Line(10), "* Based on last trading day's close, assuming uncovered position");
  EXPECT_EQ(calls.Line(11), "Profit if not exercised $ 2935   Loss if exercised $ 1385");
  // For a written option this line names the strike itself, not a break-even price, because the
  // strike is where exercise starts to pay for the holder.
  EXPECT_EQ(calls.Line(12), "Underlying stock must stay below $ 25 to avoid exercise/called");

  const QuickAnalysis halfStrike = OpeningQuickAnalysis(Series(false, 25.5), false, tkShortOption, 20, 1.5, 27, broker);
  EXPECT_EQ(halfStrike.Line(12), "Underlying stock must stay below $ 25.5 to avoid exercise/called");

  const QuickAnalysis puts = OpeningQuickAnalysis(Series(true, 25), false, tkShortOption, 10, 2, 27, broker);
  // The writer of a put has to buy at the strike and can sell at the market, so the two prices
  // swap places compared with a written call.
  EXPECT_EQ(puts.Row(4)->caption, "- Buy at strike:");
  EXPECT_DOUBLE_EQ(puts.Row(4)->value, 25000);
  EXPECT_DOUBLE_EQ(puts.Row(6)->value, 23150);  // |1950 - 25000 - 100|
  EXPECT_EQ(puts.Row(7)->caption, "+ Sold at market * :");
  EXPECT_EQ(puts.Row(9)->caption, "= Net profit:");
  EXPECT_DOUBLE_EQ(puts.Row(9)->value, 3750);  // 27000 - 23150 - 100
  EXPECT_EQ(puts.Line(11), "Profit if not exercised $ 1950   Profit if exercised $ 3750");
  EXPECT_EQ(puts.Line(12), "Underlying stock must stay above $ 25 to avoid exercise/put-to");
}

TEST_F(OpeningAnalysisTest, BuyingIndexCallsAndPuts) {
  // No shares change hands on the index, which leaves seven rows instead of nine. Two contracts of
  // 100 make a multiplier of 200, so level 1001 becomes 200200.
  const QuickAnalysis calls = OpeningQuickAnalysis(Series(false, 1000), true, tkLongOption, 2, 3, 1001, broker);
  EXPECT_FALSE(calls.nineRowGroup);
  ExpectRows(calls,
             {{"- Premium paid:", 600},
              {"- Commission:", 39},
              {"= Total paid:", 639},
              {"+ Index level settlement value * :", 200200},
              {"- Strike level value:", 200000},
              {"- Exercise comm:", 39},
              {"= Net loss:", 478}},
             13);
  EXPECT_EQ(calls.Line(20), "* For analysis purposes only");
  EXPECT_EQ(calls.Line(21), "Loss if not exercised $ 639   Loss if exercised $ 478");
  // (200000 + 639 + 39) / 200 = 1003.39, rounded up to the next twentieth.
  EXPECT_EQ(calls.Line(22), "Index level must rise above 1003.4 to be profitable");

  const QuickAnalysis puts = OpeningQuickAnalysis(Series(true, 1000), true, tkLongOption, 2, 1, 980, broker);
  // A put gains when the index settles below the strike, so the strike value comes first and the
  // settlement value is taken from it.
  EXPECT_EQ(puts.Row(16)->caption, "+ Strike level value:");
  EXPECT_EQ(puts.Row(17)->caption, "- Index level settlement value * :");
  EXPECT_EQ(puts.Row(19)->caption, "= Net profit:");
  EXPECT_DOUBLE_EQ(puts.Row(19)->value, 4000 - 239 - 39);
  // (200000 - 239 - 39) / 200 = 998.61, up to a twentieth
  EXPECT_EQ(puts.Line(22), "Index level must fall below 998.65 to be profitable");
}

TEST_F(OpeningAnalysisTest, WritingIndexOptions) {
  const QuickAnalysis puts = OpeningQuickAnalysis(Series(true, 1000), true, tkShortOption, 1, 2, 1001, broker);
  ExpectRows(puts,
             {{"+ Premium rec'd:", 200},
              {"- Commission:", 37},
              {"= Total rec'd:", 163},
              {"+ Strike level value:", 100000},
              {"- Index level settlement value * :", 100100},
              {"- Exercise comm:", 37},
              {"= Net profit:", 226}},
             13);
  EXPECT_EQ(puts.Line(21), "Profit if not exercised $ 163   Profit if exercised $ 226");
  EXPECT_EQ(puts.Line(22), "Index level must stay above 1000 to avoid exercise");

  const QuickAnalysis calls = OpeningQuickAnalysis(Series(false, 1000), true, tkShortOption, 1, 2, 1010, broker);
  // 101000 - 100000 - 163 + 37
  EXPECT_EQ(calls.Row(19)->caption, "= Net loss:");
  EXPECT_DOUBLE_EQ(calls.Row(19)->value, 874);
  EXPECT_EQ(calls.Line(21), "Profit if not exercised $ 163   Loss if exercised $ 874");
  EXPECT_EQ(calls.Line(22), "Index level must stay below 1000 to avoid exercise");
}

// The break-even price is a cost per share, and no contracts means no shares to divide by; the
// price is then given as 0.
TEST_F(OpeningAnalysisTest, NoContractsGiveNoDivisionByZero) {
  const QuickAnalysis a = OpeningQuickAnalysis(Series(false, 25), false, tkLongOption, 0, 1.5, 27, broker);
  EXPECT_EQ(a.Line(12), "Underlying stock must rise above $ 0 to be profitable");
}

}  // namespace
