#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/game_random.h"
#include "economy/economy.h"
#include "game/day_cycle.h"
#include "game/game_prefs.h"
#include "game/game_session.h"
#include "game/trading_account.h"
#include "market/company.h"
#include "options/option_pricing.h"
#include "support/held_positions.h"
#include "support/recording_host.h"
#include "trading/trade_record.h"

namespace {

// The first draw of 0..n-1 after a reseed at this time of day.
int FirstDrawAfterReseed(const ClockTime& now, int n) {
  GameRandom random;
  random.Reseed(now);
  return random.Random(n);
}

// Keeps every text the date bar showed and every mail, and runs a nested
// action whenever a message box or the auto-save prompt would be open.
class DateBarHost : public RecordingHost {
 public:
  void SetDateBar(const std::string& text) override {
    RecordingHost::SetDateBar(text);
    dateBars.push_back(text);
  }
  void ShowInformation(const std::string& text, const std::string& caption) override {
    RecordingHost::ShowInformation(text, caption);
    if (whileBoxOpen) whileBoxOpen();
  }
  void BroadcastToWindows(int code) override {
    RecordingHost::BroadcastToWindows(code);
    if (code == kAutoSavePromptCode && whileBoxOpen) whileBoxOpen();
  }
  void ShowConfirmationMail(const TradeRecordC& record) override { mails.push_back(record.liQuantity); }
  std::vector<std::string> dateBars;
  std::vector<std::int32_t> mails;
  std::function<void()> whileBoxOpen;
};

class DayCycleTest : public ::testing::Test {
 protected:
  DateBarHost host;
  GameSession session{host};
  TimerC& Timer() { return *session.State().Timer; }

  void StartOn(int day, int month, int year, int weekday) {
    Timer().Today = DateC(day, month, year, weekday);
    Timer().Today.RefreshText();
  }
  // One day step as the day timer runs it once the day is due.
  bool OneDay() { return AdvanceOneDay(session) && DailyStep(session); }
};

TEST_F(DayCycleTest, SaturdayTickRunsTheWeekAndLandsOnMonday) {
  StartOn(9, 1, 0, 6);  // Friday
  Timer().iDaysPlayed = 10;
  ASSERT_TRUE(OneDay());
  EXPECT_EQ(Timer().Today.bDayOfWeek, 2);
  EXPECT_EQ(Timer().Today.iDay, 12);
  EXPECT_EQ(Timer().iDaysPlayed, 13);
  EXPECT_EQ(Timer().iWeeksPlayed, 1);
  EXPECT_EQ(host.dateBars, (std::vector<std::string>{"Sat  Jan 10, 000", "Sun  Jan 11, 000", "Mon  Jan 12, 000"}));
  EXPECT_EQ(host.codes, (std::vector<int>{kWeekDoneCode, kDayDoneCode, kTradeListChangedCode}));
  EXPECT_EQ(host.beeps, 1);
}

TEST_F(DayCycleTest, WeekendSkipPassesAChristmasMondayToo) {
  StartOn(22, 12, 0, 6);  // Friday; 25 December is the Monday
  Timer().iDaysPlayed = 10;
  ASSERT_TRUE(OneDay());
  EXPECT_EQ(Timer().Today.iDay, 26);
  EXPECT_EQ(Timer().Today.bDayOfWeek, 3);
  EXPECT_EQ(Timer().iDaysPlayed, 14);
  EXPECT_EQ(Timer().iWeeksPlayed, 1);
  EXPECT_EQ(host.dateBars.size(), 4u);
  EXPECT_EQ(host.codes, (std::vector<int>{kWeekDoneCode, kDayDoneCode, kTradeListChangedCode}));
}

TEST_F(DayCycleTest, YearEndingOnASaturdayRunsYearQuarterMonthOnceInOrder) {
  StartOn(30, 12, 0, 6);  // Friday 30 December
  ASSERT_TRUE(OneDay());
  EXPECT_EQ(Timer().Today.iYear, 1);
  EXPECT_EQ(Timer().Today.iDay, 2);
  EXPECT_EQ(Timer().iYearsPlayed, 1);
  EXPECT_EQ(host.codes,
            (std::vector<int>{kWeekDoneCode, kYearDoneCode, kMonthDoneCode, kDayDoneCode, kTradeListChangedCode}));
}

// The quarter closes when the day left behind was the last of March, June,
// September or December, and before the month's step changes retail sales.
TEST_F(DayCycleTest, QuarterlyStepAfterTheLastDayOfEachQuarterBeforeTheMonth) {
  struct QuarterCase {
    int day, month;
    bool quarterEnds;
  };
  for (const QuarterCase c :
       {QuarterCase{31, 3, true}, QuarterCase{30, 6, true}, QuarterCase{30, 9, true}, QuarterCase{31, 12, true},
        QuarterCase{30, 4, false}, QuarterCase{28, 2, false}, QuarterCase{30, 3, false}}) {
    EconomyC& economy = *session.State().Economy;
    economy.ffGrowth = 1;
    economy.iTrendMonths = 5;
    economy.fRS = 100;
    economy.dQuarterSum = 0;
    StartOn(c.day, c.month, 0, 3);  // a Tuesday: no week ends
    ASSERT_TRUE(AdvanceOneDay(session));
    EXPECT_EQ(economy.dQuarterSum, c.quarterEnds ? 400 : 0) << c.day << "/" << c.month;
  }
}

TEST_F(DayCycleTest, ChristmasOnAWednesdayOnlyShowsTheDate) {
  StartOn(24, 12, 0, 3);
  ASSERT_TRUE(OneDay());
  EXPECT_EQ(host.dateBars, std::vector<std::string>{"Wed  Dec 25, 000"});
  EXPECT_EQ(host.beeps, 1);
  EXPECT_TRUE(host.codes.empty());
  ASSERT_TRUE(OneDay());
  EXPECT_EQ(Timer().Today.bDayOfWeek, 5);
  EXPECT_EQ(host.codes, (std::vector<int>{kDayDoneCode, kTradeListChangedCode}));
}

TEST_F(DayCycleTest, NoBeepWithSoundEffectsOff) {
  session.State().Prefs->bSoundEffects = 0;
  StartOn(6, 1, 0, 3);
  ASSERT_TRUE(OneDay());
  EXPECT_EQ(host.beeps, 0);
}

TEST_F(DayCycleTest, MonthlyStepThatEndsTheGameStopsTheTick) {
  StartOn(31, 12, 4, 3);  // Wednesday; the change of year is the fifth
  Timer().iYearsPlayed = 4;
  EXPECT_FALSE(AdvanceOneDay(session));
  EXPECT_EQ(host.codes, (std::vector<int>{kYearDoneCode, kMonthDoneCode, 16}));
  EXPECT_EQ(host.dateBar, "------");
  EXPECT_EQ(session.State().Timer->iYearsPlayed, 0);
}

TEST_F(DayCycleTest, GameEndedInsideTheWeekendSkipEndsTheDailyStep) {
  StartOn(31, 12, 4, 7);  // Saturday; Sunday is the fifth change of year
  Timer().iYearsPlayed = 4;
  EXPECT_FALSE(DailyStep(session));
  EXPECT_EQ(host.codes, (std::vector<int>{kYearDoneCode, kMonthDoneCode, 16}));
  EXPECT_EQ(host.dateBars.back(), "------");
}

TEST_F(DayCycleTest, WeeklyStepDrawsTheMarketMoodWithoutReseeding) {
  for (std::uint32_t seed : {1u, 2u, 3u, 77u, 12345u}) {
    session.context.random.S = seed;
    GameRandom expected;
    expected.S = seed;
    const bool mood = expected.Random(10) > 4;
    StartOn(9, 1, 0, 6);
    ASSERT_TRUE(AdvanceOneDay(session));
    EXPECT_EQ(session.context.MarketMood, mood) << seed;
    EXPECT_EQ(session.context.random.S, expected.S);
  }
}

TEST_F(DayCycleTest, MarketMoodSurvivesANewGame) {
  session.context.MarketMood = false;
  session.ReplaceGame();
  EXPECT_FALSE(session.context.MarketMood);
}

TEST_F(DayCycleTest, FiftySecondSaturdayRunsTheWeekAndThenTheFiftyTwoWeekStep) {
  session.State().Companies.push_back(std::make_unique<CompanyC>(session.context));
  StockC& stock = session.State().Companies[0]->Stock;
  for (std::uint16_t weeks : {50, 51}) {
    stock.liWeekVolume = 7;
    stock.li52WkVolume = 9;
    Timer().iWeeksPlayed = weeks;
    StartOn(9, 1, 0, 6);
    ASSERT_TRUE(AdvanceOneDay(session));
    EXPECT_EQ(stock.liWeekVolume, 0);
    EXPECT_EQ(stock.li52WkVolume, weeks == 51 ? 0 : 9);
  }
}

TEST_F(DayCycleTest, SaturdayMailsBeforeItPurgesFinishedRecords) {
  auto& records = session.State().TradeRecords;
  const auto add = [&](std::int32_t quantity, std::uint8_t kind, std::uint8_t finished) {
    auto r = std::make_unique<TradeRecordC>();
    r->liQuantity = quantity;
    r->liSecQuantity = finished ? quantity : 0;
    r->enTradeKind = kind;
    r->bOpenFilled = 1;
    r->bFinished = finished;
    records.push_back(std::move(r));
  };
  add(100, tkSellStock, 1);   // sold in full on Friday: mailed, then purged
  add(200, tkLongEquity, 0);  // bought on Friday: mailed, kept
  StartOn(9, 1, 0, 6);
  ASSERT_TRUE(OneDay());
  EXPECT_EQ(host.mails, (std::vector<std::int32_t>{100, 200}));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->liQuantity, 200);
  EXPECT_EQ(records[0]->bOpenMailed, 1);
  ASSERT_TRUE(OneDay());
  EXPECT_EQ(host.mails.size(), 2u);  // each trade is mailed once
}

// A game with one company, as the handlers see it.
class OpenGameTest : public DayCycleTest {
 protected:
  void SetUp() override {
    session.State().Companies.push_back(std::make_unique<CompanyC>(session.context));
    CompanyC& company = *session.State().Companies[0];
    company.Stock.sSymbol = "XYZ";
    company.Stock.dLastTrade = 40;
    StartOn(6, 1, 0, 3);  // Tuesday
    host.now = ClockTime{9, 0, 0, 0};
  }
  void Later(int minutes) { host.now.minutes += minutes; }
  // A time of day at which a one-company ticker step tries a stock trade
  // (its pick draws first, the event draw continues the sequence) and at
  // which a day's first fill gate opens.
  ClockTime TimeOfAStockTrade() {
    ClockTime t = host.now;
    for (t.hundredths = 0; t.hundredths < 100; ++t.hundredths) {
      GameRandom tick;
      tick.Reseed(t);
      tick.Random(1);
      GameRandom gate;
      gate.Reseed(t);
      if (tick.Random(10) >= 4 && gate.Random(10) >= 2) return t;
    }
    ADD_FAILURE() << "no time of day found";
    return t;
  }
};

TEST_F(OpenGameTest, DayTimerStartsADayOnlyWhenItIsDue) {
  Timer().dLastDayTime = host.now.DayFraction();
  host.now.seconds = 25;  // 25 s: 28935 clock units, short of 30000
  DayTimerTimer(session);
  EXPECT_EQ(Timer().iDaysPlayed, 1);
  EXPECT_EQ(Timer().dNowTime, host.now.DayFraction());
  host.now.seconds = 26;
  DayTimerTimer(session);
  EXPECT_EQ(Timer().iDaysPlayed, 2);
  EXPECT_EQ(Timer().Today.iDay, 7);
  EXPECT_EQ(Timer().dLastDayTime, host.now.DayFraction());
  EXPECT_EQ(session.State().Prefs->dDayStepTime, host.now.DayFraction());
  // A new game's first day step prompts for auto-save, the next one not yet.
  EXPECT_EQ(host.codes, (std::vector<int>{kDayDoneCode, kTradeListChangedCode, kAutoSavePromptCode}));
  Later(1);
  DayTimerTimer(session);
  EXPECT_EQ(Timer().iDaysPlayed, 3);
  EXPECT_EQ(host.codes.back(), kTradeListChangedCode);
}

// The player's fills come before the end of the day: they belong to the day
// that ends, whose high they set, and the new day starts without them.
TEST_F(OpenGameTest, FillsOfTheDayAreInTheDayThatTheEndOfDayCompletes) {
  StockC& stock = session.State().Companies[0]->Stock;
  for (std::size_t k = 1; k <= 5; ++k) stock.DailyRecords[k].dClose = 40;
  auto order = std::make_unique<TradeRecordC>();
  order->sSymbol = "XYZ";
  order->liQuantity = 100;
  order->dPrice = 40;
  order->enTimeLimit = tlGoodTillCancelled;
  order->OpenDate = Timer().Today;
  const TradeRecordC& record = *order;
  session.State().TradeRecords.push_back(std::move(order));
  host.now = TimeOfAStockTrade();  // the fill gate opens too
  ASSERT_TRUE(OneDay());
  ASSERT_EQ(record.bOpenFilled, 1);
  EXPECT_EQ(stock.DailyRecords[1].liVolume, 100);
  EXPECT_EQ(stock.DailyRecords[1].dHigh, 40);
  EXPECT_EQ(stock.DailyRecords[0].liVolume, 0);
}

// Records on far series keep their contracts through the roll: they take the
// series' new numbers, and from then on the trading account prices them and
// the day step fills them at their own contracts' premiums.
TEST_F(OpenGameTest, OptionRecordsKeepTheirContractsThroughTheRoll) {
  GameState& state = session.State();
  CompanyC& company = *state.Companies[0];
  company.sName = "Xyz Corp";
  company.ffTradesStockOptions = true;
  for (std::size_t k = 0; k <= 5; ++k) company.Stock.DailyRecords[k].dClose = 40;
  state.PersonalInfo->dAvailCash = 100000;
  // The near month expired last Friday; each series has a premium of its own.
  for (OptnSeriesCntrC* container : {&company.EquityOptions, state.IndexOptions.get()}) {
    for (int n = 1; n <= 8; ++n) {
      OptSeriesC& series = container->At(n);
      series.ExpiryDate = n <= 4 ? DateC(2, 1, 0, 6) : DateC(27, 2, 0, 6);
      series.LastTradeDate = n <= 4 ? DateC(1, 1, 0, 5) : DateC(26, 2, 0, 5);
      series.dLastPremium = n + 0.5;
    }
  }
  const auto onSeries = [&](TradeRecordC& r, int series) -> TradeRecordC& {
    r.iSeries = static_cast<std::int16_t>(series);
    r.ExpiryDate = DateC(27, 2, 0, 6);
    r.LastTradeDate = DateC(26, 2, 0, 5);
    r.OpenDate = Timer().Today;
    return r;
  };
  TradeRecordC& closing = onSeries(AddHeldOption(state, tkClosingSale, "Xyz Corp", "XYZ", false, 2, 5, 40, 0), 5);
  closing.liSecQuantity = 2;
  closing.SecDate = Timer().Today;
  const TradeRecordC& held = onSeries(AddHeldOption(state, tkLongOption, "Xyz Corp", "XYZ", true, 1, 8, 40, 0), 8);
  TradeRecordC& order = onSeries(AddHeldOption(state, tkLongOption, "Xyz Corp", "XYZ", false, 1, 0, 41, 0), 6);
  order.bOpenFilled = 0;
  const TradeRecordC& index = onSeries(AddHeldOption(state, tkShortOption, "", "Index", false, 1, 7, 1000, 0), 7);
  const TradeRecordC& nearHeld = onSeries(AddHeldOption(state, tkLongOption, "Xyz Corp", "XYZ", false, 1, 1, 40, 0), 2);

  // The roll's day, with every fill gate shut.
  for (host.now.hundredths = 0; FirstDrawAfterReseed(host.now, 10) >= 2; ++host.now.hundredths) {
  }
  ASSERT_TRUE(OneDay());
  EXPECT_EQ(closing.iSeries, 1);
  EXPECT_EQ(held.iSeries, 4);
  EXPECT_EQ(order.iSeries, 2);
  EXPECT_EQ(index.iSeries, 3);
  EXPECT_EQ(nearHeld.iSeries, 2);  // its month has gone; a near number is never moved
  const AccountStatement statement = BuildAccountStatement(state);
  const auto row = std::ranges::find(statement.portfolio, held.Serial(), &AccountRow::serial);
  ASSERT_NE(row, statement.portfolio.end());
  EXPECT_EQ(row->cells[6], "8.5");  // series 8's premium, now series 4's
  EXPECT_EQ(row->cells[8], "4");

  // The next day the gates open: the close-out and the waiting purchase fill
  // at the premiums of the contracts they were made on.
  for (host.now.hundredths = 0; FirstDrawAfterReseed(host.now, 10) < 2; ++host.now.hundredths) {
  }
  ASSERT_TRUE(OneDay());
  EXPECT_EQ(closing.bFinished, 1);
  EXPECT_DOUBLE_EQ(closing.dSecPrice, PremiumFillPrice(5.5, 0));
  EXPECT_EQ(order.bOpenFilled, 1);
  EXPECT_DOUBLE_EQ(order.dPrice, PremiumFillPrice(6.5, 0));
}

TEST_F(OpenGameTest, TicksInsideADayStepDoNothingUntilItEnds) {
  int nested = 0;
  host.whileBoxOpen = [&] {
    ++nested;
    const std::uint16_t days = Timer().iDaysPlayed;
    const std::size_t tickerTexts = host.tickerBarTexts.size();
    const std::size_t codes = host.codes.size();
    Later(30);  // long past the next day's start
    DayTimerTimer(session);
    NewsTimerTimer(session);
    TickerTimerTimer(session);
    EXPECT_EQ(Timer().iDaysPlayed, days);
    EXPECT_EQ(host.tickerBarTexts.size(), tickerTexts);
    EXPECT_EQ(host.codes.size(), codes);
  };
  DayTimerTimer(session);  // prompts for auto-save inside the step
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(Timer().iDaysPlayed, 2);
  host.whileBoxOpen = nullptr;
  DayTimerTimer(session);
  EXPECT_EQ(Timer().iDaysPlayed, 3);
  TickerTimerTimer(session);
  EXPECT_FALSE(host.tickerBarTexts.empty());
}

TEST_F(OpenGameTest, TicksWhileTheGameOverBoxesAreOpenDoNothing) {
  StartOn(31, 12, 4, 3);
  Timer().iYearsPlayed = 4;
  session.State().PersonalInfo->dAvailCash = -40000;
  int boxes = 0;
  host.whileBoxOpen = [&] {
    ++boxes;
    const std::uint16_t days = Timer().iDaysPlayed;
    Later(30);
    DayTimerTimer(session);
    TickerTimerTimer(session);
    EXPECT_EQ(Timer().iDaysPlayed, days);
    EXPECT_TRUE(host.tickerBarTexts.empty());
  };
  DayTimerTimer(session);
  EXPECT_EQ(boxes, 2);
  EXPECT_FALSE(session.GameIsOpen());
  EXPECT_EQ(host.dateBar, "------");
  // Nothing ran after the check: no daily step, no auto-save prompt.
  EXPECT_EQ(host.codes, (std::vector<int>{kYearDoneCode, kMonthDoneCode, 16}));
}

TEST_F(OpenGameTest, TickerTickByTickerSpeedAndDay) {
  Timer().enTickerSpeed = kTickerOff;
  TickerTimerTimer(session);
  EXPECT_EQ(host.tickerBar, "Ticker turned off");
  EXPECT_TRUE(host.codes.empty());
  EXPECT_EQ(session.State().Ticker->iCount, 0);  // no step ran

  Timer().enTickerSpeed = kTickerFast;
  StartOn(10, 1, 0, 7);
  TickerTimerTimer(session);
  EXPECT_EQ(host.tickerBar, "Weekend -- no trading. Plan your strategy.");
  StartOn(25, 12, 0, 4);
  TickerTimerTimer(session);
  EXPECT_EQ(host.tickerBar, "Weekend -- no trading. Plan your strategy.");
  EXPECT_TRUE(host.codes.empty());

  StartOn(6, 1, 0, 3);
  TickerTimerTimer(session);
  const TickerC& ticker = *session.State().Ticker;
  EXPECT_EQ(ticker.iCount, 1);
  EXPECT_EQ(host.tickerBar, "Weekend -- no trading. Plan your strategy. ... " + ticker.sText);
  EXPECT_EQ(host.codes, std::vector<int>{kTickerMovedCode});
}

TEST_F(OpenGameTest, TickerBarRestartsPastWidthOverEightAndRepeatsWithoutAnEvent) {
  host.tickerBarWidth = 160;  // 20 characters
  session.State().Ticker->SetText("ab");
  session.context.TickerBarText = "12345678901";
  host.now = TimeOfAStockTrade();
  TickerTimerTimer(session);
  const std::string text = session.State().Ticker->sText;
  EXPECT_EQ(host.tickerBar, text);  // "12345678901 ... " and the text is too long
  ASSERT_EQ(text.find("XYZ"), text.size() - 9);

  session.State().Ticker->SetText("ab");
  session.context.TickerBarText = "12345678901";
  // A defunct company makes no event: the bar repeats the latest text.
  session.State().Companies[0]->ffIsDefunct = true;
  TickerTimerTimer(session);
  EXPECT_EQ(host.tickerBar, "12345678901 ... ab");
  EXPECT_EQ(session.State().Ticker->History[0], text);
  EXPECT_EQ(host.codes, (std::vector<int>{kTickerMovedCode, kTickerMovedCode}));
}

TEST(TickerIntervalTest, IntervalBySpeedAndOffKeepsTheLastOne) {
  EXPECT_EQ(TickerIntervalMs(kTickerFast), 500);
  EXPECT_EQ(TickerIntervalMs(kTickerMedium), 1250);
  EXPECT_EQ(TickerIntervalMs(kTickerSlow), 2250);
  EXPECT_EQ(TickerIntervalMs(kTickerOff), 0);
}

TEST_F(DayCycleTest, NoGameOpenHandlersDoNothing) {
  const TimerC before = Timer();
  host.now = ClockTime{23, 0, 0, 0};
  DayTimerTimer(session);
  NewsTimerTimer(session);
  TickerTimerTimer(session);
  EXPECT_EQ(Timer().dNowTime, before.dNowTime);
  EXPECT_EQ(Timer().iDaysPlayed, before.iDaysPlayed);
  EXPECT_TRUE(host.codes.empty());
  EXPECT_TRUE(host.tickerBarTexts.empty());
  EXPECT_TRUE(host.newsBarTexts.empty());
  EXPECT_TRUE(host.dateBars.empty());
}

}  // namespace
