/*
 * Checks what happens when a game day passes: the date moves on, week, month and year steps run,
 * and weekends are skipped. AdvanceOneDay moves to the next day and runs the period steps due on
 * it; DailyStep then does the day's own work, first passing over a weekend. Both return false once
 * the game has ended, and the caller must then stop. The host records codes, beeps and date bar
 * texts, so the tests can compare their order.
 */
#include <gtest/gtest.h>

#include "core/day_cycle.h"
#include "core/game_session.h"
#include "support/recording_host.h"

namespace {

// Keeps every text the date bar showed, in order.
class DateBarHost : public RecordingHost {
 public:
  void SetDateBar(const std::string& text) override {
    // The base class still records the latest text, which a test reads as host.dateBar.
    RecordingHost::SetDateBar(text);
    dateBars.push_back(text);
  }
  std::vector<std::string> dateBars;
};

class DayCycleTest : public ::testing::Test {
 protected:
  // Must stay declared before session, which is built with a reference to it; members are
  // constructed in this order.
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
  // AdvanceOneDay reaches Saturday the 10th and runs the week; DailyStep goes on through Sunday to
  // Monday the 12th. That is three days played, from 10 to 13, and three date texts, but a single
  // beep.
  ASSERT_TRUE(OneDay());
  EXPECT_EQ(Timer().Today.bDayOfWeek, 2);
  EXPECT_EQ(Timer().Today.iDay, 12);
  EXPECT_EQ(Timer().iDaysPlayed, 13);
  EXPECT_EQ(Timer().iWeeksPlayed, 1);
  EXPECT_EQ(host.dateBars, (std::vector<std::string>{"Sat  Jan 10, 000", "Sun  Jan 11, 000",
                                                      "Mon  Jan 12, 000"}));
  EXPECT_EQ(host.codes, (std::vector<int>{kWeekDoneCode, kDayDoneCode, kTradeListChangedCode}));
  EXPECT_EQ(host.beeps, 1);
}

TEST_F(DayCycleTest, YearEndingOnASaturdayRunsYearQuarterMonthOnceInOrder) {
  StartOn(30, 12, 0, 6);  // Friday 30 December
  ASSERT_TRUE(OneDay());
  EXPECT_EQ(Timer().Today.iYear, 1);
  EXPECT_EQ(Timer().Today.iDay, 2);
  EXPECT_EQ(Timer().iYearsPlayed, 1);
  // The week ends on Saturday the 31st, the year and month codes come with Sunday 1 January, and
  // the day code follows once Monday is reached.
  EXPECT_EQ(host.codes, (std::vector<int>{kWeekDoneCode, kYearDoneCode, kMonthDoneCode,
                                          kDayDoneCode, kTradeListChangedCode}));
}

TEST_F(DayCycleTest, ChristmasOnAWednesdayOnlyShowsTheDate) {
  StartOn(24, 12, 0, 3);
  // Christmas shows its date and beeps but sends no codes; the usual day codes return on the 26th.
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
  // The change of year raises the years played from 4 to 5, which ends the game inside this call.
  // The state read afterwards is already reset: years played is 0 and the date bar shows dashes.
  EXPECT_FALSE(AdvanceOneDay(session));
  EXPECT_EQ(host.codes, (std::vector<int>{kYearDoneCode, kMonthDoneCode, 16}));
  EXPECT_EQ(host.dateBar, "------");
  EXPECT_EQ(session.State().Timer->iYearsPlayed, 0);
}

TEST_F(DayCycleTest, GameEndedInsideTheWeekendSkipEndsTheDailyStep) {
  StartOn(31, 12, 4, 7);  // Saturday; Sunday is the fifth change of year
  Timer().iYearsPlayed = 4;
  // Starting on Saturday makes DailyStep itself cross the year end. The dashes must stay the last
  // date bar text, so no Monday date may follow the end of the game.
  EXPECT_FALSE(DailyStep(session));
  EXPECT_EQ(host.codes, (std::vector<int>{kYearDoneCode, kMonthDoneCode, 16}));
  EXPECT_EQ(host.dateBars.back(), "------");
}

TEST_F(DayCycleTest, WeeklyStepDrawsTheMarketMoodWithoutReseeding) {
  for (std::uint32_t seed : {1u, 2u, 3u, 77u, 12345u}) {
    session.context.random.S = seed;
    GameRandom expected;
    expected.S = seed;
    // A second generator with the same seed foretells the draw: 5 to 9 means true, 0 to 4 false.
    // Comparing S afterwards also shows that the week used exactly one draw and did not reseed
    // from the clock.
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

TEST(TickerIntervalTest, IntervalBySpeedAndOffKeepsTheLastOne) {
  EXPECT_EQ(TickerIntervalMs(kTickerFast), 500);
  EXPECT_EQ(TickerIntervalMs(kTickerMedium), 1250);
  EXPECT_EQ(TickerIntervalMs(kTickerSlow), 2250);
  EXPECT_EQ(TickerIntervalMs(kTickerOff), 0);
}

TEST_F(DayCycleTest, NoGameOpenHandlersDoNothing) {
  // A copy, not a reference, so that a change made by a handler would show in the comparison. The
  // fixture opens no game, which these handlers check for, whereas AdvanceOneDay and DailyStep run
  // without one.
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
