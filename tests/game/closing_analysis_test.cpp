/*
 * Checks the figures shown before an option position is closed or exercised, one test for each
 * kind of outcome. Each test puts a trade record into the fixture's state, runs the analysis and
 * reads the result by row and line number: rows hold a caption and an amount, lines hold notes. A
 * row or line that is not used comes back as null or nullopt, and the tests check this too. The
 * commission of the new order is also returned on its own.
 */
#include <gtest/gtest.h>

#include "game/closing_analysis.h"
#include "support/option_fixture.h"

namespace {

class ClosingAnalysisTest : public OptionFixture {
 protected:
  // The market is looked up from the state on each call, so a test can change prices or holdings
  // between two calls and compare the results.
  ClosingAnalysis Analyse(const TradeRecordC& x, std::uint8_t action, std::int32_t contracts, double premium) {
    return ClosingQuickAnalysis(x, action, contracts, premium, ClosingMarketFor(state, x), *state.Broker);
  }
};

TEST_F(ClosingAnalysisTest, ClosingSaleChargesTheShareOfTheOpeningCommission) {
  acme->EquityOptions.At(1).dLastPremium = 2.25;
  // Ten equity calls bought at 1.5 with strike 25 and an opening commission of 40. Selling three
  // at 2.0 gives 3 × 100 × 1.5 = 450 paid and 3 × 100 × 2.0 = 600 received, a profit of 98.5.
  const TradeRecordC& x = AddOption(tkLongOption, false, false, 10, 1.5, 25, 40);
  const ClosingAnalysis part = Analyse(x, tkClosingSale, 3, 2.0);
  EXPECT_FALSE(part.analysis.nineRowGroup);
  const QuickAnalysis& a = part.analysis;
  EXPECT_EQ(a.Row(13)->caption, "- Premium paid:");
  EXPECT_DOUBLE_EQ(a.Row(13)->value, 450);
  EXPECT_EQ(a.Row(14)->caption, "- Opening comm:");
  EXPECT_DOUBLE_EQ(a.Row(14)->value, 12);  // 40 / 10 × 3
  EXPECT_EQ(a.Row(15)->caption, "+ Closing premium rec'd:");
  EXPECT_DOUBLE_EQ(a.Row(15)->value, 600);
  EXPECT_EQ(a.Row(16)->caption, "- Closing comm:");
  EXPECT_DOUBLE_EQ(a.Row(16)->value, 39.5);
  EXPECT_EQ(a.Row(17)->caption, "= Net profit:");
  EXPECT_DOUBLE_EQ(a.Row(17)->value, 600 - 12 - 450 - 39.5);
  EXPECT_EQ(a.Row(18), nullptr);
  EXPECT_EQ(a.Line(20), std::nullopt);
  EXPECT_EQ(a.Line(21), "Last premium paid $ 2.25 for this series");
  EXPECT_EQ(a.Line(22), std::nullopt);
  EXPECT_DOUBLE_EQ(part.orderCommission, 39.5);

  // Closing all ten contracts charges the whole opening commission.
  EXPECT_DOUBLE_EQ(Analyse(x, tkClosingSale, 10, 2.0).analysis.Row(14)->value, 40);
}

TEST_F(ClosingAnalysisTest, ClosingPurchaseOfIndexOptions) {
  TradeRecordC& x = AddOption(tkShortOption, true, true, 4, 2.0, 990, 43);
  x.liSecQuantity = 4;  // a pending order is replaced
  const ClosingAnalysis result = Analyse(x, tkClosingPurchase, 4, 3.0);
  const QuickAnalysis& a = result.analysis;
  EXPECT_EQ(a.Row(13)->caption, "+ Premium rec'd:");
  EXPECT_EQ(a.Row(15)->caption, "- Closing premium paid:");
  EXPECT_DOUBLE_EQ(a.Row(16)->value, 43);  // index commission of 4 contracts
  EXPECT_EQ(a.Row(17)->caption, "= Net loss:");
  // The result is 800 - 43 - 1200 - 43 = -486. A loss is shown as a positive 486, and the caption
  // carries the sign.
  EXPECT_DOUBLE_EQ(a.Row(17)->value, -(800 - 43 - 1200 - 43));
  EXPECT_EQ(a.Line(22), "Existing secondary order will be cancelled");
}

TEST_F(ClosingAnalysisTest, ExercisingEquityCalls) {
  TradeRecordC& x = AddOption(tkLongOption, false, false, 5, 1.5, 25, 42.5);
  acme->Stock.dLastTrade = 27.375;
  // An exercise has no closing premium, hence the 0; the 750 in row 13 comes from the opening
  // price.
  const ClosingAnalysis result = Analyse(x, tkExerciseCall, 5, 0);
  const QuickAnalysis& a = result.analysis;
  EXPECT_EQ(a.Row(13)->caption, "+ Premium paid:");
  EXPECT_DOUBLE_EQ(a.Row(13)->value, 750);
  EXPECT_DOUBLE_EQ(a.Row(14)->value, 42.5);
  EXPECT_EQ(a.Row(15)->caption, "+ Buy at strike:");
  EXPECT_DOUBLE_EQ(a.Row(15)->value, 12500);
  EXPECT_DOUBLE_EQ(a.Row(16)->value, 70);  // 500 × 0.06 + 40
  EXPECT_EQ(a.Row(17)->caption, "= Total paid:");
  EXPECT_DOUBLE_EQ(a.Row(17)->value, 13362.5);
  // 13362.5 / 500 shares = 26.725.
  EXPECT_EQ(a.Line(20), "Effective purchase price is $ 26.75");  // 26.725 up to an eighth
  EXPECT_EQ(a.Line(21), "ACME last traded at $ 27.375");
  EXPECT_EQ(a.Line(22), std::nullopt);
  EXPECT_DOUBLE_EQ(result.orderCommission, 70);
  x.liSecQuantity = 5;
  EXPECT_EQ(Analyse(x, tkExerciseCall, 5, 0).analysis.Line(22), "Existing secondary order will be cancelled");
}

TEST_F(ClosingAnalysisTest, ExercisingEquityPutsCoveredOrNot) {
  SetCloses(22.0, 21.5);
  // Two puts deliver 200 shares. With only 150 held the position counts as uncovered, and all 200
  // are priced at market, not just the missing 50.
  AddShares(150, 20.0);
  const TradeRecordC& x = AddOption(tkLongOption, false, true, 2, 1.0, 25, 38);
  const ClosingAnalysis uncovered = Analyse(x, tkExercisePut, 2, 0);
  const QuickAnalysis& a = uncovered.analysis;
  EXPECT_TRUE(a.nineRowGroup);
  EXPECT_EQ(a.Row(4)->caption, "- Buy at market * :");
  EXPECT_DOUBLE_EQ(a.Row(4)->value, 200 * 21.5);
  EXPECT_DOUBLE_EQ(a.Row(5)->value, 52);  // 200 × 0.06 + 40
  EXPECT_EQ(a.Line(10), "* You are uncovered and must buy at market");
  EXPECT_EQ(a.Line(11), "Broker will handle uncovered stock purchase");
  EXPECT_EQ(a.Line(12), "ACME last traded at 21.5");

  // Now 250 shares are held, which covers the 200. The same record gives a different analysis
  // because only the holdings changed.
  AddShares(100, 19.0);
  const ClosingAnalysis covered = Analyse(x, tkExercisePut, 2, 0);
  const QuickAnalysis& b = covered.analysis;
  EXPECT_EQ(b.Row(4)->caption, "- Cost long shares * ");
  EXPECT_DOUBLE_EQ(b.Row(4)->value, 200 * 19.0);  // the last position's price
  EXPECT_EQ(b.Line(10), "* You are covered");
  EXPECT_EQ(b.Line(11), "");
  // R7 - R6 - R8 with R6 = 200 + 38 + 3800 + R5
  EXPECT_DOUBLE_EQ(b.Row(9)->value, 5000 - (238 + 3800 + covered.orderCommission) - 52);
}

TEST_F(ClosingAnalysisTest, ExercisingIndexCalls) {
  state.IndexStats->DailyLevels = {1010, 1000, 990, 990, 990, 980};
  TradeRecordC& x = AddOption(tkLongOption, true, false, 2, 0.5, 1000, 39);
  x.liSecQuantity = 2;
  const ClosingAnalysis result = Analyse(x, tkExerciseCall, 2, 0);
  const QuickAnalysis& a = result.analysis;
  EXPECT_EQ(a.Row(15)->caption, "+ Index level settlement value * :");
  // This is 1001 for each of the 200 units, against a strike of 1000. The gain of 200 less 100
  // premium and two commissions of 39 leaves 22.
  EXPECT_DOUBLE_EQ(a.Row(15)->value, 200200);
  EXPECT_EQ(a.Row(16)->caption, "- Strike level value:");
  EXPECT_DOUBLE_EQ(a.Row(16)->value, 200000);
  EXPECT_EQ(a.Row(17)->caption, "- Exercise comm:");
  EXPECT_DOUBLE_EQ(a.Row(17)->value, 39);
  EXPECT_EQ(a.Row(18)->caption, "= Net profit:");
  EXPECT_DOUBLE_EQ(a.Row(18)->value, 200 - 100 - 39 - 39);
  EXPECT_EQ(a.Line(20), "* At or close to actual value");
  EXPECT_EQ(a.Line(21), std::nullopt);
  EXPECT_EQ(a.Line(22), std::nullopt);
  EXPECT_DOUBLE_EQ(result.orderCommission, 39);
}

}  // namespace
