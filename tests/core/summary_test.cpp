/*
 * Checks the game summary built from a set of plain figures. SummaryFromFigures turns them into 26
 * text lines in a fixed order and a flag for negative net worth. Net worth is cash plus the market
 * value of stocks, less both loans.
 */
#include <gtest/gtest.h>

#include "core/summary.h"

namespace {

TEST(SummaryTest, TwentySixLinesInOrder) {
  SummaryFigures f;
  f.todayText = "Mon  Jan 5, 000";
  f.iDaysPlayed = 40;
  f.iWeeksPlayed = 5;
  f.iYearsPlayed = 1;
  f.dAvailCash = 10937.5;
  f.marketValue = 6500;
  f.purchaseValue = 6250;
  f.brokerLoan = 1000;
  f.bankLoan = 2000.25;
  f.dGameGrossInc = 5500;
  f.dCapGains = -12.5;
  f.totalCommission = 130;
  f.iProfitableTrades = 3;
  f.iBreakEvenTrades = 1;
  f.iLosingTrades = 2;
  const GameSummary s = SummaryFromFigures(f);
  // 10937.5 + 6500 gives the total 17437.5, and taking off 1000 and 2000.25 leaves 14437.25. The
  // purchase value is listed but does not enter the sum. Dividend income was not set above, so it
  // shows as 0.
  const std::vector<std::string> expected = {
      "Date: Mon  Jan 5, 000",
      "Days played: 40",
      "Weeks played: 5",
      "Years played: 1",
      "",
      "+ Available cash: $ 10937.5",
      "+ Market value of long stocks: $ 6500",
      "= Total: $ 17437.5",
      "- Broker's loan: $ 1000",
      "- Bank loan: $ 2000.25",
      "= Net worth: $ 14437.25",
      "",
      "Note:",
      "market premium value of options",
      "is not included in net worth",
      "",
      "+ Purchase value of long stocks: $ 6250",
      "",
      "Game total gross income: $ 5500",
      "Game total capital gains: $ -12.5",
      "Game total dividend income: $ 0",
      "",
      "Game total commission paid: $ 130",
      "Game number of profitable trades: 3",
      "Game number of break-even trades: 1",
      "Game number of losing trades: 2",
  };
  EXPECT_EQ(s.lines, expected);
  EXPECT_FALSE(s.netWorthNegative);
}

TEST(SummaryTest, NoPositionsNetWorthIsCashLessBankLoanAndRedWhenNegative) {
  SummaryFigures f;
  f.dAvailCash = 500;
  f.bankLoan = 500;
  EXPECT_FALSE(SummaryFromFigures(f).netWorthNegative);  // exactly 0 is black
  // Half a dollar more debt than cash makes -0.5, and the flag turns on only below zero.
  f.bankLoan = 500.5;
  const GameSummary s = SummaryFromFigures(f);
  EXPECT_TRUE(s.netWorthNegative);
  // Lines are found by index, counting the empty ones, so a line added above would shift these
  // checks.
  EXPECT_EQ(s.lines[6], "+ Market value of long stocks: $ 0");
  EXPECT_EQ(s.lines[10], "= Net worth: $ -0.5");
}

}  // namespace
