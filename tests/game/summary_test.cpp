/*
 * Checks the summary of a game, both the text it shows and the figures behind it. The first tests
 * fill a SummaryFigures by hand and look at the lines made from it. The later ones build a game
 * state with companies and trade records and go through BuildSummary, so that the gathering of the
 * figures is tested along with the text. Lines are picked by their index, so a line added or
 * removed in the summary shifts the indexes used here.
 */
#include <gtest/gtest.h>

#include "game/summary.h"

namespace {

TEST(SummaryTest, TwentySixLinesInOrder) {
  // The dividend income is left unset and must show as 0. The total is 10937.5 + 6500 = 17437.5,
  // and taking off the loans of 1000 and 2000.25 leaves 14437.25. The purchase value is shown but
  // enters neither sum.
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
  // The figures the lines show, for callers that want them as numbers.
  EXPECT_EQ(SummaryTotal(f), 17437.5);
  EXPECT_EQ(SummaryNetWorth(f), 14437.25);
}

TEST(SummaryTest, NoPositionsNetWorthIsCashLessBankLoanAndRedWhenNegative) {
  // Figures not set count as 0, so the net worth here is 500 less the bank loan.
  SummaryFigures f;
  f.dAvailCash = 500;
  f.bankLoan = 500;
  EXPECT_FALSE(SummaryFromFigures(f).netWorthNegative);  // exactly 0 is black
  f.bankLoan = 500.5;
  const GameSummary s = SummaryFromFigures(f);
  EXPECT_TRUE(s.netWorthNegative);
  EXPECT_EQ(s.lines[6], "+ Market value of long stocks: $ 0");
  EXPECT_EQ(s.lines[10], "= Net worth: $ -0.5");
}

TEST(SummaryTest, SumsShowWithoutTheirBinaryResidue) {
  SummaryFigures f;
  // 0.05 has no exact binary form, and the small errors of 3584 additions pile up.
  for (int day = 0; day < 3584; ++day) f.dCapGains += 0.05;  // 179.2000000000065
  f.dAvailCash = 10000 + f.dCapGains;
  // This sum is not exactly 0.3 either, so the net worth carries the residue of both figures and
  // must still read 10178.9.
  f.bankLoan = 0.1 + 0.2;
  const GameSummary s = SummaryFromFigures(f);
  EXPECT_EQ(s.lines[5], "+ Available cash: $ 10179.2");
  EXPECT_EQ(s.lines[10], "= Net worth: $ 10178.9");
  EXPECT_EQ(s.lines[19], "Game total capital gains: $ 179.2");
}

}  // namespace

#include "game/game_state.h"
#include "support/recording_host.h"

namespace {

// The state is built from the context and the context from the host, so the members must stay in
// this order.
class BuildSummaryTest : public ::testing::Test {
 protected:
  RecordingHost host;
  GameContext context{host};
  GameState state{context};

  void AddCompany(const std::string& name, double lastClose) {
    auto company = std::make_unique<CompanyC>(context);
    company->sName = name;
    // Record 1 is the last completed day, whose close prices the holdings.
    company->Stock.DailyRecords[1].dClose = lastClose;
    company->Stock.DailyRecords[0].dClose = 999;  // today's record is not used
    state.Companies.push_back(std::move(company));
  }
  // A record counts as a holding when it is filled and not finished, and its kind is a long stock
  // or a stock with a sale pending. Its loan then goes into the broker's loan.
  void AddRecord(const std::string& security, std::uint8_t kind, std::uint8_t filled, std::uint8_t finished,
                 std::int32_t quantity, double price, double loan) {
    auto r = std::make_unique<TradeRecordC>();
    r->sSecurity = security;
    r->enTradeKind = kind;
    r->bOpenFilled = filled;
    r->bFinished = finished;
    r->liQuantity = quantity;
    r->dPrice = price;
    r->dLoan = loan;
    state.TradeRecords.push_back(std::move(r));
  }
};

TEST_F(BuildSummaryTest, OpenLongPositionsAtTheLastCloseIncludingPendingSales) {
  AddCompany("Alpha", 12);
  AddCompany("Beta", 20);
  // Beta comes first here but second among the companies, so a record priced by position instead
  // of by name would give another value. The market value is 100 x 20 + 50 x 12 = 2600, and the
  // purchase value 100 x 18 + 50 x 10 = 2300.
  AddRecord("Beta", tkLongEquity, 1, 0, 100, 18, 500);
  AddRecord("Alpha", tkSellStock, 1, 0, 50, 10, 0);     // sale pending: still held
  AddRecord("Alpha", tkLongEquity, 0, 0, 1000, 10, 0);  // unfilled order
  AddRecord("Alpha", tkLongEquity, 1, 1, 1000, 10, 0);  // sold
  AddRecord("Alpha", tkLongOption, 1, 0, 10, 2, 0);     // options are not counted
  state.Bank->Loan.dLoanTtl = 1000;
  state.Broker->dTotalCommission = 90;
  const GameSummary s = BuildSummary(state);
  EXPECT_EQ(s.lines[6], "+ Market value of long stocks: $ 2600");
  // 10000 in cash from the new game and 2600 in stocks. Less the loans of 500 and 1000 this leaves
  // 11100.
  EXPECT_EQ(s.lines[7], "= Total: $ 12600");
  EXPECT_EQ(s.lines[8], "- Broker's loan: $ 500");
  EXPECT_EQ(s.lines[9], "- Bank loan: $ 1000");
  EXPECT_EQ(s.lines[10], "= Net worth: $ 11100");
  EXPECT_EQ(s.lines[16], "+ Purchase value of long stocks: $ 2300");
  EXPECT_EQ(s.lines[18], "Game total gross income: $ 3000");
  EXPECT_EQ(s.lines[22], "Game total commission paid: $ 90");
  EXPECT_FALSE(s.netWorthNegative);
}

TEST_F(BuildSummaryTest, NegativeNetWorthIsRed) {
  state.PersonalInfo->dAvailCash = 100;
  // Half a dollar more than the cash, which makes the net worth -0.5.
  state.Bank->Loan.dLoanTtl = 100.5;
  EXPECT_TRUE(BuildSummary(state).netWorthNegative);
}

}  // namespace
