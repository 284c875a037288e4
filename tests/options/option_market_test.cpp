#include <gtest/gtest.h>

#include <limits>

#include "game/ticker_step.h"
#include "market/market_activity.h"
#include "options/option_market.h"
#include "support/option_fixture.h"

namespace {

class OptionMarketTest : public OptionFixture {
 protected:
  OptionMarketTest() {
    ListSeries(acme->EquityOptions, DateC(17, 4, 5, 6), {26, 25.5, 23, 23.5, 26, 27, 22, 23});
    ListSeries(*state.IndexOptions, DateC(17, 4, 5, 6), {810, 805, 790, 795, 805, 815, 780, 790});
  }

  // Near month expiring on nearExpiry, far month a week later (24 April),
  // open interest 100 everywhere.
  static void ListSeries(OptnSeriesCntrC& c, const DateC& nearExpiry, const std::array<double, 8>& strikes) {
    for (int n = 1; n <= 8; ++n) {
      OptSeriesC& s = c.At(n);
      s.ExpiryDate = n <= 4 ? nearExpiry : DateC(24, 4, 5, 6);
      s.dStrike = strikes[static_cast<std::size_t>(n - 1)];
      s.dLastPremium = 1.0;
      s.liVolume = 100;
      s.liOpenInterest = 100;
    }
  }

  void NearExpiryIn(int days) {
    DateC expiry = state.Timer->Today;
    for (int i = 0; i < days; ++i) expiry.NextDay();
    for (int n = 1; n <= 4; ++n) acme->EquityOptions.At(n).ExpiryDate = expiry;
  }

  bool Equity() { return SimulateEquityOptionTrade(context, *acme, *state.Timer, state.TradeRecords, *state.Ticker); }
  bool Index() {
    return SimulateIndexOptionTrade(context, *state.IndexOptions, *state.IndexStats, *state.Economy, *state.Timer,
                                    state.TradeRecords, *state.Ticker);
  }
  const OptSeriesC& Series(int n) { return acme->EquityOptions.At(n); }
};

struct OpeningCase {
  double price;
  int draw;
  int badNews;
  int series;
  double premium;
  const char* ticker;
};

TEST_F(OptionMarketTest, OpeningTradesInTheFarMonth) {
  const OpeningCase cases[] = {
      {29.25, 0, 0, 5, 3.75, "10Apr24ACME26Calls3.75"},  // in the money, to a twentieth
      {33.7, 0, 0, 5, 8.25, "10Apr24ACME26Calls8.25"},   // 8.2 above 5, up to an eighth
      {26.0, 1, 0, 6, 1.0, "10Apr24ACME27Calls1"},       // out of the money
      {21.0, 0, 1, 7, 1.5, "10Apr24ACME22Puts1.5"},      // bad news: far puts
  };
  for (const OpeningCase& c : cases) {
    SetCloses(c.price, 25);
    acme->BadNewsPoints = static_cast<std::int16_t>(c.badNews);
    SetNextDraw(2, c.draw);
    const OptSeriesC before = Series(c.series);
    ASSERT_TRUE(Equity()) << c.ticker;
    EXPECT_EQ(state.Ticker->sText, c.ticker);
    EXPECT_EQ(state.Ticker->History[0], c.ticker);
    EXPECT_DOUBLE_EQ(Series(c.series).dLastPremium, c.premium) << c.ticker;
    EXPECT_EQ(Series(c.series).liVolume, before.liVolume + 10);
    EXPECT_EQ(Series(c.series).liOpenInterest, before.liOpenInterest + 10);
  }
}

// Before the stock's first trade of the day the series price the stock at
// the last completed day's close, not at today's empty record.
TEST_F(OptionMarketTest, BeforeTodaysFirstTradeTheLastCloseIsThePrice) {
  SetClosesBeforeTodaysFirstTrade(21);
  acme->BadNewsPoints = 1;
  SetNextDraw(2, 1);
  ASSERT_TRUE(Equity());
  EXPECT_EQ(state.Ticker->sText, "10Apr24ACME23Puts2.5");  // 23 - 21 + 0.5

  // Near expiry a stock just below the near call strike is not far enough
  // out of the money for the puts to be exercised: a closing trade follows.
  NearExpiryIn(2);
  SetClosesBeforeTodaysFirstTrade(26);
  acme->BadNewsPoints = 0;
  SetNextDraw(2, 1);
  ASSERT_TRUE(Equity());
  EXPECT_EQ(state.Ticker->sText, "Cl5Mar11ACME23.5Puts");
}

struct NearCase {
  const char* name;
  int days;
  double price;
  int draw;
  int badNews;
  int series;  // whose open interest falls by 5
  const char* ticker;
};

TEST_F(OptionMarketTest, NearExpiryExercisesAndClosingTrades) {
  const NearCase cases[] = {
      {"calls in the money", 4, 26.7, 1, 0, 2, "Ex500ACME25.5Calls"},
      {"puts in the money", 4, 25.3, 0, 0, 3, "Ex500ACME23Puts"},
      {"closing in near puts", 5, 26.5, 0, 0, 3, "Cl5Mar14ACME23Puts"},
      {"closing in near calls", 0, 26.5, 1, 1, 2, "Cl5Mar9ACME25.5Calls"},
  };
  for (const NearCase& c : cases) {
    NearExpiryIn(c.days);
    SetCloses(c.price, 25);
    acme->BadNewsPoints = static_cast<std::int16_t>(c.badNews);
    SetNextDraw(2, c.draw);
    const std::int32_t before = Series(c.series).liOpenInterest;
    ASSERT_TRUE(Equity()) << c.name;
    EXPECT_EQ(state.Ticker->sText, c.ticker) << c.name;
    EXPECT_EQ(Series(c.series).liOpenInterest, before - 5) << c.name;
  }
}

TEST_F(OptionMarketTest, DayBeforeNearExpiryWithoutExerciseOpensInTheFarMonth) {
  NearExpiryIn(1);
  SetCloses(26.5, 25);
  SetNextDraw(2, 0);
  ASSERT_TRUE(Equity());
  EXPECT_EQ(state.Ticker->sText, "10Apr24ACME26Calls1");
}

TEST_F(OptionMarketTest, TradeAbandonedWhenThePlayersContractsWouldGoBelowZero) {
  NearExpiryIn(3);
  SetCloses(26.7, 25);
  SetNextDraw(2, 0);  // near calls in series 1
  TradeRecordC& mine = AddOption(tkLongOption, false, false, 98, 1, 26, 35);
  mine.iSeries = 1;
  const std::string tickerBefore = state.Ticker->sText;
  const std::vector<std::string> historyBefore = state.Ticker->History.Lines();
  EXPECT_FALSE(Equity());
  EXPECT_EQ(Series(1).liOpenInterest, 100);
  EXPECT_EQ(state.Ticker->sText, tickerBefore);
  EXPECT_EQ(state.Ticker->History.Lines(), historyBefore);

  mine.liQuantity = 95;  // 100 - (5 + 95) = 0 is still allowed
  SetNextDraw(2, 0);
  EXPECT_TRUE(Equity());
  EXPECT_EQ(Series(1).liOpenInterest, 95);
}

// Counts from a saved game near the 32-bit limit: the player's contracts are
// summed wide, and the open interest is held at its least value.
TEST_F(OptionMarketTest, NearExpiryTradesOnCountsAtTheirLimits) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
  NearExpiryIn(3);
  SetCloses(26.7, 25);  // near calls in the money: exercised in series 1 on a draw of 0
  struct Case {
    std::int32_t openInterest, eachOfTwoRecords;
    bool trades;
    std::int32_t openInterestAfter;
  };
  const Case cases[] = {
      {kLeast + 2, kLeast, true, kLeast},  // the two records sum to -2^32
      {kMost, kMost, false, kMost},        // 2^32 - 2 held: no room for 5 more
  };
  for (const Case& c : cases) {
    state.TradeRecords.clear();
    acme->EquityOptions.At(1).liOpenInterest = c.openInterest;
    for (int i = 0; i < 2; ++i) AddOption(tkLongOption, false, false, c.eachOfTwoRecords, 1, 26, 35).iSeries = 1;
    SetNextDraw(2, 0);
    EXPECT_EQ(Equity(), c.trades) << c.openInterest;
    EXPECT_EQ(Series(1).liOpenInterest, c.openInterestAfter) << c.openInterest;
  }
}

TEST_F(OptionMarketTest, CompanyWithoutOptionsTradesNone) {
  acme->ffTradesStockOptions = false;
  EXPECT_FALSE(Equity());
  EXPECT_EQ(Series(5).liVolume, 100);
}

TEST_F(OptionMarketTest, IndexTradesFollowTheEconomy) {
  state.IndexStats->DailyLevels[0] = 812.4;
  state.Economy->ffGrowth = 1;
  SetNextDraw(2, 0);
  ASSERT_TRUE(Index());
  // 7.4 / 100 + 0.5 = 0.574, up to a twentieth; 5 contracts
  EXPECT_EQ(state.Ticker->sText, "5Apr24INDX805Calls0.6");
  EXPECT_DOUBLE_EQ(state.IndexOptions->At(5).dLastPremium, 0.6);
  EXPECT_EQ(state.IndexOptions->At(5).liVolume, 105);

  state.Economy->ffGrowth = 0;
  SetNextDraw(2, 1);
  ASSERT_TRUE(Index());
  EXPECT_EQ(state.Ticker->sText, "5Apr24INDX790Puts1");

  // Near expiry the index exercise counts contracts.
  for (int n = 1; n <= 4; ++n) state.IndexOptions->At(n).ExpiryDate = DateC(12, 3, 5, 5);
  SetNextDraw(2, 0);
  ASSERT_TRUE(Index());
  EXPECT_EQ(state.Ticker->sText, "Ex5INDX810Calls");
}

TEST_F(OptionMarketTest, TickerStepTradesOptionsOnTwoDrawsInTenEach) {
  SetCloses(29.25, 25);
  state.IndexStats->DailyLevels[0] = 812.4;
  state.Economy->ffGrowth = 1;
  // One clock per tick: the pick, the event and the series draws continue
  // one sequence.
  SetNextDraws({1, 10, 2}, {0, 0, 0});  // equity options in series 5
  TickerStep(state, context);
  EXPECT_EQ(state.Ticker->sText, "10Apr24ACME26Calls3.75");
  SetNextDraws({1, 10, 2}, {0, 2, 0});  // index options in series 5
  TickerStep(state, context);
  EXPECT_EQ(state.Ticker->sText, "5Apr24INDX805Calls0.6");
  acme->ffTradesStockOptions = false;
  SetNextDraws({1, 10}, {0, 1});
  TickerStep(state, context);
  EXPECT_EQ(state.Ticker->sText, "5Apr24INDX805Calls0.6");
}

}  // namespace
