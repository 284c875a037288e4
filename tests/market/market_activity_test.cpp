#include <gtest/gtest.h>

#include "game/ticker_step.h"
#include "market/market_activity.h"

namespace {

struct BandCase {
  int newsBalance;
  bool mood;
  PriceBand band;
  std::int32_t firstVolume, lastVolume;
};

class BandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandTest, BalanceAndMoodPickTheBandAndItsVolumes) {
  const BandCase c = GetParam();
  const PriceBand band = BandOf(EffectiveBalance(c.newsBalance, c.mood));
  EXPECT_EQ(band, c.band);
  EXPECT_EQ(TickerVolume(band, 0), c.firstVolume);
  EXPECT_EQ(TickerVolume(band, 5), c.lastVolume);
}

INSTANTIATE_TEST_SUITE_P(Bands, BandTest,
                         ::testing::Values(BandCase{6, false, PriceBand::StrongUp, 1000, 15000},
                                           BandCase{5, false, PriceBand::MildUp, 500, 8000},
                                           BandCase{2, false, PriceBand::MildUp, 500, 8000},
                                           BandCase{1, false, PriceBand::Neutral, 500, 8000},
                                           BandCase{0, false, PriceBand::Neutral, 500, 8000},
                                           BandCase{-1, false, PriceBand::MildDown, 500, 2000},
                                           BandCase{-5, false, PriceBand::MildDown, 500, 2000},
                                           BandCase{-6, false, PriceBand::StrongDown, 200, 1200},
                                           // An up mood counts every balance below 2 as 2.
                                           BandCase{-8, true, PriceBand::MildUp, 500, 8000},
                                           BandCase{0, true, PriceBand::MildUp, 500, 8000},
                                           BandCase{7, true, PriceBand::StrongUp, 1000, 15000}));

TEST(MarketActivityTest, PriceStepsOfEachBand) {
  EXPECT_DOUBLE_EQ(StepPrice(PriceBand::StrongUp, false, 40), 40.1);
  EXPECT_DOUBLE_EQ(StepPrice(PriceBand::MildDown, true, 40), 39.2);
  EXPECT_DOUBLE_EQ(StepPrice(PriceBand::StrongDown, true, 100), 97);
  EXPECT_DOUBLE_EQ(StepPrice(PriceBand::MildUp, false, 80), 80.1);
  EXPECT_DOUBLE_EQ(StepPrice(PriceBand::Neutral, true, 80), 80.1);
  EXPECT_DOUBLE_EQ(StepPrice(PriceBand::Neutral, false, 80), 79.2);
  EXPECT_EQ(StepPrice(PriceBand::StrongUp, true, 0.0), 0.0);
}

struct VolumeCase {
  std::int32_t day, previous;
  int d, k;
  std::int32_t expected;
};

class VolumeFloorTest : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeFloorTest, HoldsTheDayUpAgainstTheDayBefore) {
  const VolumeCase c = GetParam();
  const std::int32_t volume = VolumeBelowFloor(c.day, c.previous) ? FloorVolume(c.previous, c.d, c.k) : c.day;
  EXPECT_EQ(volume, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Volumes, VolumeFloorTest,
                         ::testing::Values(VolumeCase{7000, 10000, 7, 3, 10300}, VolumeCase{7000, 10000, 2, 0, 10000},
                                           VolumeCase{30, 60, 0, 4, 100},        // 57.6 -> 58 -> 100
                                           VolumeCase{8000, 10000, 9, 4, 8000},  // 80 % is enough
                                           VolumeCase{0, 150, 2, 4, 200},        // 144 raised to the next hundred
                                           VolumeCase{0, 1250, 9, 2, 1300},      // 1275 raised to 1300
                                           VolumeCase{0, 0, 9, 4, 0}));

TEST(MarketActivityTest, VolumeHalvesGoToTheEvenNeighbourBeforeTheRaise) {
  EXPECT_EQ(FloorVolume(5050, 9, 1), 5100);  // 5100.5 -> 5100, already a hundred
  EXPECT_EQ(FloorVolume(4950, 2, 1), 4900);  // 4900.5 -> 4900
}

TEST(MarketActivityTest, DayWithoutTradesFromACloseOfTwenty) {
  const double high = 20.125;  // 20.05 rounded up
  EXPECT_DOUBLE_EQ(LowFromHigh(high, 5), 19.125);
  const double low = LowFromHigh(high, 1);
  EXPECT_DOUBLE_EQ(low, 20);
  EXPECT_DOUBLE_EQ(CloseFromHigh(high, 1, LowFromHigh(high, 5)), 20);
  // 19.52125 rounds to 19.625, below the low of 20: the close is the low.
  EXPECT_DOUBLE_EQ(CloseFromHigh(high, 3, low), 20);
}

}  // namespace

#include "core/game_context.h"
#include "core/game_random.h"
#include "core/timer.h"
#include "game/game_state.h"
#include "market/company.h"
#include "market/ticker.h"
#include "support/recording_host.h"

namespace {

// The draws a reseed at the host's time of day gives.
std::vector<int> DrawsAt(const ClockTime& now, std::initializer_list<int> ranges) {
  GameRandom random;
  random.Reseed(now);
  std::vector<int> draws;
  for (int n : ranges) draws.push_back(random.Random(n));
  return draws;
}

// The first time of day, from 10:30:15.00 on and other than `previous` (the
// clock of the latest reseed, which a reseed at the same time continues),
// whose draws of the given ranges after a reseed satisfy the condition.
template <class Condition>
ClockTime TimeWhoseDraws(const ClockTime& previous, std::initializer_list<int> ranges, Condition condition) {
  for (int h = 0; h < 100; ++h) {
    const ClockTime t{10, 30, 15, h};
    if (t.Hundredths() != previous.Hundredths() && condition(DrawsAt(t, ranges))) return t;
  }
  ADD_FAILURE() << "no time of day found";
  return {};
}

// The same for the first draw alone.
template <class Condition>
ClockTime TimeWhoseFirstDraw(const ClockTime& previous, int n, Condition condition) {
  return TimeWhoseDraws(previous, {n}, [&](const std::vector<int>& d) { return condition(d[0]); });
}

class StockTradeTest : public ::testing::Test {
 protected:
  RecordingHost host;
  GameContext context{host};
  TimerC timer{context};
  CompanyC company{context};
  TickerC ticker;

  void SetUp() override {
    company.Stock.sSymbol = "XYZ";
    company.Stock.dLastTrade = 40;
    company.GoodNewsPoints = 6;  // strong up
    context.MarketMood = false;
    timer.Today = DateC(6, 1, 0, 3);
  }
};

TEST_F(StockTradeTest, StrongUpTradeFromFortyRecordsAndPostsItsText) {
  host.now = TimeWhoseFirstDraw(host.now, 6, [](int r) { return r != 4; });
  const int r = DrawsAt(host.now, {6})[0];
  const std::int32_t volume = TickerVolume(PriceBand::StrongUp, r);
  TickerStockTrade(company, timer, context, ticker);
  EXPECT_EQ(company.Stock.dLastTrade, 40.125);
  EXPECT_EQ(company.Stock.DailyRecords[0].liVolume, volume);
  EXPECT_EQ(ticker.sText, std::to_string(volume) + "XYZ40.125");
  EXPECT_EQ(ticker.History[0], ticker.sText);
  EXPECT_EQ(ticker.History[1], "--no trade recorded yet--");
  EXPECT_EQ(company.Insider.liLastVolume, 0);  // no insider trade
}

TEST_F(StockTradeTest, MildDownTradeRoundsUpAndTheFifthDrawLetsTheInsiderTrade) {
  company.GoodNewsPoints = 0;
  company.BadNewsPoints = 1;  // -1: mild down
  host.now = TimeWhoseFirstDraw(host.now, 6, [](int r) { return r == 4; });
  TickerStockTrade(company, timer, context, ticker);
  EXPECT_EQ(company.Stock.dLastTrade, 39.25);
  EXPECT_EQ(ticker.sText, "1500XYZ39.25");
  EXPECT_EQ(company.Insider.liLastVolume, 1500);
  EXPECT_EQ(company.Insider.dLastPrice, 39.25);
  EXPECT_EQ(company.Insider.enLastKind, kInsiderPurchase);
}

TEST_F(StockTradeTest, PennyStockRoundsToAnEighthAndZeroStaysZero) {
  company.Stock.dLastTrade = 0.1;
  TickerStockTrade(company, timer, context, ticker);
  EXPECT_EQ(company.Stock.dLastTrade, 0.125);
  company.Stock.dLastTrade = 0.0;
  TickerStockTrade(company, timer, context, ticker);
  EXPECT_EQ(company.Stock.dLastTrade, 0.0);
  EXPECT_EQ(ticker.sText.back(), '0');
}

TEST_F(StockTradeTest, TextIsCutToFortyCharacters) {
  company.Stock.sSymbol = std::string(10, 'S');
  company.Stock.dLastTrade = 1234567.3;
  TickerStockTrade(company, timer, context, ticker);
  EXPECT_LE(ticker.sText.size(), 40u);
}

class EndOfDayBlockTest : public StockTradeTest {
 protected:
  void SetUp() override {
    StockTradeTest::SetUp();
    company.ffTradesStockOptions = false;
    company.GoodNewsPoints = 7;
    // Before the roll: [0] is the day that is ending, [1] the day before.
    company.Stock.DailyRecords[0].liVolume = 7000;
    company.Stock.DailyRecords[1].dHigh = 21;
    company.Stock.DailyRecords[1].dClose = 20;
    company.Stock.DailyRecords[1].liVolume = 10000;
    // A clock of its own: the block's two reseeds, in one hundredth, give one
    // sequence of draws.
    host.now = ClockTime{16, 0, 0, 0};
  }
  const TradeStatsC& Finished() const { return company.Stock.DailyRecords[1]; }
};

// A day without trades closes at its stepped high; the close draw is still
// made, so the next draw is the fifth of the sequence.
TEST_F(EndOfDayBlockTest, DayWithoutTradesGetsHighLowCloseAndTheVolumeFloor) {
  const std::vector<int> draws = DrawsAt(host.now, {10, 5, 5, 3, 1000});
  EndOfDayBlock(company, timer, context);
  EXPECT_EQ(Finished().liVolume, FloorVolume(10000, draws[0], draws[1]));
  EXPECT_EQ(Finished().dHigh, 20.125);  // 20.05 rounded up
  EXPECT_EQ(Finished().dLow, LowFromHigh(20.125, draws[2] + 1));
  EXPECT_EQ(Finished().dClose, 20.125);
  EXPECT_EQ(context.Random(1000), draws[4]);
  EXPECT_EQ(company.Stock.DailyRecords[0].dHigh, 0.0);  // the new day is untouched
  EXPECT_EQ(company.Stock.dLastTrade, 40);
}

TEST_F(EndOfDayBlockTest, DayWithTradesKeepsItsHighAndVolume) {
  company.Stock.DailyRecords[0].liVolume = 9000;
  company.Stock.DailyRecords[0].dHigh = 30;
  company.Stock.DailyRecords[0].dLow = 26;
  const std::vector<int> draws = DrawsAt(host.now, {5, 3});
  EndOfDayBlock(company, timer, context);
  EXPECT_EQ(Finished().liVolume, 9000);
  EXPECT_EQ(Finished().dHigh, 30);
  // Low and close always come from the high, whatever the trades were.
  EXPECT_EQ(Finished().dLow, LowFromHigh(30, draws[0] + 1));
  EXPECT_EQ(Finished().dClose, CloseFromHigh(30, draws[1] + 1, Finished().dLow));
}

// The option roll at the end of the day takes the day's completed close, not
// the close of its last trade.
TEST_F(EndOfDayBlockTest, OptionRollTakesTheCompletedClose) {
  company.ffTradesStockOptions = true;
  company.EquityOptions.At(1).ExpiryDate = DateC(2, 1, 0, 6);  // expired last Friday
  company.Stock.DailyRecords[0].dHigh = 30;
  company.Stock.DailyRecords[0].dClose = 30;
  company.Stock.DailyRecords[0].liVolume = 9000;
  for (std::size_t k = 1; k <= 4; ++k) company.Stock.DailyRecords[k].dClose = 30;
  EndOfDayBlock(company, timer, context);
  ASSERT_LT(Finished().dClose, 30);
  // The completed close pulls the mean of the five closes below 30.
  EXPECT_EQ(company.EquityOptions.At(5).dStrike, 32);
  EXPECT_EQ(company.EquityOptions.At(8).dStrike, 28);
}

TEST_F(EndOfDayBlockTest, CompanyWithoutStockTradingReworksTheSameRecord) {
  company.ffTradesStock = false;
  company.Stock.DailyRecords[1].dHigh = 0;
  company.Stock.DailyRecords[1].liVolume = 50;
  company.Stock.DailyRecords[2].dClose = 20;
  company.Stock.DailyRecords[2].liVolume = 100;
  EndOfDayBlock(company, timer, context);
  EXPECT_EQ(company.Stock.DailyRecords[0].liVolume, 7000);  // not rolled
  EXPECT_EQ(Finished().dHigh, 20.125);
  EXPECT_EQ(Finished().liVolume, 100);
}

// The ticker step on a one-company market: a random pick (reseed, one draw),
// then the event draw after a second reseed in the same hundredth, which
// continues the sequence.
class TickerStepTest : public ::testing::Test {
 protected:
  RecordingHost host;
  GameContext context{host};
  GameState state{context};

  void SetUp() override {
    state.Companies.push_back(std::make_unique<CompanyC>(context));
    CompanyC& company = *state.Companies[0];
    company.Stock.sSymbol = "XYZ";
    company.Stock.dLastTrade = 45;
    company.Stock.DailyRecords[0].dClose = 45;  // today's trades so far
    company.Stock.DailyRecords[0].liVolume = 500;
    company.BadNewsPoints = 1;
    context.MarketMood = false;
    for (int number : {1, 2}) {
      OptSeriesC& calls = company.EquityOptions.At(number);
      calls.dStrike = 45;
      calls.ExpiryDate = DateC(27, 3, 5, 6);
      calls.liOpenInterest = 100;
    }
    state.Timer->Today = DateC(23, 3, 5, 2);
  }
  CompanyC& Company() { return *state.Companies[0]; }
  // A time of day whose event draw, after the pick, satisfies the condition.
  template <class Condition>
  ClockTime TimeWhoseEventDraw(Condition condition) const {
    return TimeWhoseDraws(host.now, {1, 10}, [&](const std::vector<int>& d) { return condition(d[1]); });
  }
};

TEST_F(TickerStepTest, EquityOptionEventNearExpiryIsAClosingTrade) {
  host.now = TimeWhoseEventDraw([](int e) { return e < 2; });
  TickerStep(state, context);
  EXPECT_EQ(state.Ticker->sText, "Cl5Mar27XYZ45Calls");
  EXPECT_EQ(state.Ticker->History[0], "Cl5Mar27XYZ45Calls");
  EXPECT_EQ(Company().Stock.dLastTrade, 45);  // no stock trade
}

TEST_F(TickerStepTest, StockEventTradesTheStockAndDefunctCompaniesNothing) {
  host.now = TimeWhoseEventDraw([](int e) { return e >= 4; });
  TickerStep(state, context);
  EXPECT_EQ(Company().Stock.dLastTrade, 44.125);  // mild down: 44.1 rounded up
  EXPECT_EQ(state.Ticker->History[0], state.Ticker->sText);

  Company().ffIsDefunct = true;
  const std::vector<std::string> history = state.Ticker->History.Lines();
  TickerStep(state, context);
  EXPECT_EQ(state.Ticker->History.Lines(), history);
  EXPECT_EQ(Company().Stock.dLastTrade, 44.125);
}

TEST_F(TickerStepTest, CompanyWithoutOptionsOrStockTradingMakesNoEvent) {
  Company().ffTradesStockOptions = false;
  host.now = TimeWhoseEventDraw([](int e) { return e < 2; });
  TickerStep(state, context);
  EXPECT_EQ(state.Ticker->sText, "");
  Company().ffTradesStock = false;
  host.now = TimeWhoseEventDraw([](int e) { return e >= 4; });
  TickerStep(state, context);
  EXPECT_EQ(state.Ticker->sText, "");
  EXPECT_EQ(state.Ticker->History[0], "--no trade recorded yet--");
}

}  // namespace
