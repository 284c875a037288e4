#include <gtest/gtest.h>

#include "core/game_context.h"
#include "core/timer.h"
#include "support/recording_host.h"

namespace {

// The last Friday met while stepping on through the calendar, before the
// month after the target month begins.
DateC SteppedLastFriday(DateC d, int monthsAhead) {
  int monthChanges = 0;
  DateC friday = d;
  for (;;) {
    const int month = d.bMonth;
    d.NextDay();
    if (d.bMonth != month && ++monthChanges > monthsAhead) return friday;
    if (d.bDayOfWeek == DateC::kFriday) friday = d;
  }
}

// Every day of three years, each weekday at the start, and the year that
// wraps its 16-bit field: the counted expiry is the walked one, text included.
TEST(ExpiryCalendar, LastFridayOfEveryMonthAheadAsTheWalkFindsIt) {
  std::vector<DateC> starts;
  for (int weekday = DateC::kSunday; weekday <= DateC::kSaturday; ++weekday) {
    DateC d(1, 1, 2, weekday);
    for (int day = 0; day < 3 * 365; ++day, d.NextDay()) starts.push_back(d);
  }
  starts.push_back(DateC(31, 12, 32767, DateC::kFriday));
  starts.push_back(DateC(15, 11, 32767, DateC::kMonday));
  for (const DateC& start : starts) {
    for (int ahead : {1, 2}) {
      const DateC counted = LastFridayOfMonthAhead(start, ahead);
      const DateC stepped = SteppedLastFriday(start, ahead);
      ASSERT_TRUE(counted.SavesAs(stepped))
          << start.sText << " +" << ahead << ": " << counted.sText << " for " << stepped.sText;
    }
  }
}

// Dates from a damaged file are walked day by day, wherever that ends:
// 31 February runs through March; a weekday past Saturday counts on past the
// month's end and back into April before it comes down to a Friday.
TEST(ExpiryCalendar, DamagedDatesAreWalkedDayByDay) {
  EXPECT_TRUE(LastFridayOfMonthAhead(DateC(31, 2, 5, DateC::kMonday), 1).SavesAs(DateC(25, 3, 5, DateC::kFriday)));
  EXPECT_TRUE(LastFridayOfMonthAhead(DateC(3, 5, 5, 9), 1).SavesAs(DateC(30, 4, 5, DateC::kFriday)));
}

class TimerTest : public ::testing::Test {
 protected:
  RecordingHost host;
  GameContext context{host};
  TimerC timer{context};
};

TEST_F(TimerTest, NewTimerDefaultsAndRandomStartDay) {
  EXPECT_EQ(timer.iDaysPlayed, 1);
  EXPECT_EQ(timer.liDayLength, 30000);
  EXPECT_EQ(timer.enTickerSpeed, kTickerMedium);
  EXPECT_EQ(timer.bHolidaySet, 0);
  EXPECT_EQ(timer.HolidaysB[14].iDay, 25);
  EXPECT_EQ(timer.HolidaysB[14].bMonth, 12);
  // Reseeded from 10:30:15.25: the first Random(27) of that state is 12.
  EXPECT_EQ(timer.Today.iDay, 13);
  EXPECT_EQ(timer.Today.bMonth, 1);
  EXPECT_EQ(timer.Today.iYear, 0);
  EXPECT_EQ(timer.Today.bDayOfWeek, 2);
}

TEST_F(TimerTest, TradingDaysWithHolidayTables) {
  const DateC christmasWednesday(25, 12, 0, 4);
  const DateC saturday(26, 12, 0, 7);
  EXPECT_FALSE(timer.IsTradingDay(christmasWednesday));
  timer.bHolidaySet = 1;
  EXPECT_FALSE(timer.IsTradingDay(christmasWednesday));
  timer.HolidaysB[0] = DateC(4, 7, 0, 2);
  EXPECT_FALSE(timer.IsTradingDay(DateC(4, 7, 5, 3)));
  timer.bHolidaySet = 2;
  EXPECT_TRUE(timer.IsTradingDay(christmasWednesday));
  EXPECT_FALSE(timer.IsTradingDay(saturday));
  timer.bWeekendTrading = 1;
  EXPECT_TRUE(timer.IsTradingDay(saturday));
}

TEST_F(TimerTest, DayIsDueByElapsedUnitsAndAcrossMidnight) {
  timer.dLastDayTime = 0.5;
  EXPECT_FALSE(timer.DayIsDue(0.5 + 29999 / kClockUnitsPerDay));
  EXPECT_TRUE(timer.DayIsDue(0.5 + 30000 / kClockUnitsPerDay));
  EXPECT_DOUBLE_EQ(timer.dNowTime, 0.5 + 30000 / kClockUnitsPerDay);
  timer.dLastDayTime = 0.9;
  EXPECT_TRUE(timer.DayIsDue(0.1));
}

TEST_F(TimerTest, ExpiryDatesAreLastFridays) {
  timer.Today = DateC(13, 1, 0, 2);  // a Monday
  const DateC near = timer.ExpiryNextMonth();
  const DateC far = timer.ExpiryMonthAfterNext();
  EXPECT_EQ(near.bMonth, 2);
  EXPECT_EQ(near.bDayOfWeek, 6);
  EXPECT_GT(near.iDay, 28 - 7);
  EXPECT_EQ(far.bMonth, 3);
  EXPECT_EQ(far.bDayOfWeek, 6);
  EXPECT_GT(far.iDay, 31 - 7);
  // From the last day of a month the next month is still the next one.
  timer.Today = DateC(31, 1, 0, 6);
  EXPECT_EQ(timer.ExpiryNextMonth().bMonth, 2);
  EXPECT_EQ(timer.ExpiryNextMonth().iDay, 28);
}

TEST_F(TimerTest, TradingDaySkipEndsWhateverTheTables) {
  for (DateC& d : timer.HolidaysA) d = DateC(0, 0, 0, 0);
  DateC date(99, 77, 3, 200);
  timer.AdvanceToTradingDay(date);
  SUCCEED();
}

}  // namespace
