/*
 * Checks a container of eight option series: defaults, saved bytes, strikes, expiry dates, the
 * effect of one trade on a series, and the monthly roll. Series 1 to 4 hold the near month and 5
 * to 8 the far month, each with two calls followed by two puts. Tests that depend on the date
 * first set the fixture's timer, then call one container operation and compare the series by
 * number. The strike, index and roll tests share one set of closes, so the same mean must lead to
 * the same far strikes by each route.
 */
#include <gtest/gtest.h>

#include <limits>

#include <vector>

#include "core/binary_io.h"
#include "core/game_context.h"
#include "core/saved_io.h"
#include "core/timer.h"
#include "options/optn_series_cntr.h"
#include "support/recording_host.h"
#include "trading/trade_record.h"

namespace {

// Five previous closes averaging 24.6.
const PreviousCloses kMean24_6{24.0, 25.0, 24.5, 24.5, 25.0};

class OptionSeriesTest : public ::testing::Test {
 protected:
  // Members are built in the order declared: the context takes the host and the timer takes the
  // context, so this order has to stay.
  RecordingHost host;
  GameContext context{host};
  TimerC timer{context};
  OptnSeriesCntrC container;

  // The weekday is checked as well as the date; 2 stands for Monday and 6 for Friday.
  void ExpectDate(const DateC& d, int day, int month, int year, int weekday) {
    EXPECT_EQ(d.iDay, day);
    EXPECT_EQ(d.bMonth, month);
    EXPECT_EQ(d.iYear, year);
    EXPECT_EQ(d.bDayOfWeek, weekday);
  }
};

TEST_F(OptionSeriesTest, NewContainerHasFixedTypesAndDefaults) {
  // 0 is a call and 1 a put. Both halves have the same pattern, so a far series can move four
  // places down into the near month without changing type.
  const std::uint8_t puts[] = {0, 0, 1, 1, 0, 0, 1, 1};
  for (int n = 1; n <= kSeriesCount; ++n) {
    const OptSeriesC& s = container.At(n);
    EXPECT_EQ(s.bIsPut, puts[n - 1]) << "series " << n;
    EXPECT_EQ(s.liMultiplier, 100);
    EXPECT_EQ(s.dStrike, 0.0);
    EXPECT_EQ(s.dLastPremium, 0.0);
    EXPECT_EQ(s.liVolume, 0);
    EXPECT_EQ(s.liOpenInterest, 0);
    ExpectDate(s.ExpiryDate, 1, 1, 1, 2);
    ExpectDate(s.LastTradeDate, 1, 1, 1, 2);
  }
  EXPECT_FALSE(OptnSeriesCntrC::IsSeriesNumber(0));
  EXPECT_TRUE(OptnSeriesCntrC::IsSeriesNumber(8));
  EXPECT_FALSE(OptnSeriesCntrC::IsSeriesNumber(9));
}

TEST_F(OptionSeriesTest, SeriesRecordLayoutAndRoundTrip) {
  OptSeriesC& s = container.At(7);
  s.ExpiryDate = DateC(24, 4, 5, 6);
  s.LastTradeDate = DateC(23, 4, 5, 5);
  s.dLastPremium = 1.375;
  s.dStrike = 22.5;
  s.liVolume = 120;
  s.liOpenInterest = -3;
  s.liMultiplier = 50;

  BinaryWriter one;
  SaveSaved(one, s);
  // Two dates of 25 bytes, the type byte and two 8-byte doubles put the volume at 50 + 1 + 16 =
  // 67. Three 4-byte counts follow and end the record at 79.
  ASSERT_EQ(one.Data().size(), 79u);
  EXPECT_EQ(kOptSeriesRecordSize, 79u);
  const auto& b = one.Data();
  EXPECT_EQ(b[0], 24);     // expiry day, low byte
  EXPECT_EQ(b[25], 23);    // last trading day
  EXPECT_EQ(b[50], 1);     // put
  EXPECT_EQ(b[67], 120);   // volume, low byte
  // -3 is FFFFFFFD in 32 bits, stored low byte first.
  EXPECT_EQ(b[71], 0xFD);  // open interest -3, low byte
  EXPECT_EQ(b[75], 50);    // multiplier

  BinaryWriter all;
  SaveSaved(all, container);
  // Eight records of 79 bytes with nothing before, between or after them.
  ASSERT_EQ(all.Data().size(), 632u);
  EXPECT_EQ(kOptnSeriesCntrRecordSize, 632u);
  BinaryReader in(all.Data());
  OptnSeriesCntrC copy;
  copy.At(1).bIsPut = 1;  // loading replaces every field, types included
  LoadSaved(in, copy);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(in.Remaining(), 0u);
  BinaryWriter again;
  SaveSaved(again, copy);
  EXPECT_EQ(again.Data(), all.Data());
  EXPECT_EQ(copy.At(1).bIsPut, 0);
  EXPECT_EQ(copy.At(7).liOpenInterest, -3);
}

TEST_F(OptionSeriesTest, TruncatedContainerFailsTheRead) {
  BinaryWriter out;
  SaveSaved(out, container);
  std::vector<std::uint8_t> bytes = out.Data();
  // With 631 of 632 bytes left, only the top byte of the multiplier of series 8 is missing, so the
  // read has to fail in the very last field.
  bytes.pop_back();
  BinaryReader in(bytes);
  OptnSeriesCntrC copy;
  LoadSaved(in, copy);
  EXPECT_FALSE(in.Ok());
}

TEST_F(OptionSeriesTest, StrikesAroundTheMeanOfFivePreviousCloses) {
  container.At(2).dStrike = 31.5;  // a near strike already listed stays
  // The mean is 24.6. The far strikes 27, 26, 22 and 23 lie +3, +2, -2 and -1 from its whole part,
  // 24; a mean of 30 gives 33, 32, 28 and 29 by the same steps. A near strike is filled in only
  // while it is still 0, which is why series 1 becomes 26 but series 2 keeps 31.5.
  container.SetStrikes(kMean24_6);
  const double expected[] = {26, 31.5, 23, 23.5, 27, 26, 22, 23};
  for (int n = 1; n <= kSeriesCount; ++n) EXPECT_EQ(container.At(n).dStrike, expected[n - 1]) << n;

  // Far strikes are always set again; a whole mean lists whole steps.
  container.SetStrikes({30.0, 30.0, 30.0, 30.0, 30.0});
  const double far30[] = {33, 32, 28, 29};
  for (int n = 5; n <= kSeriesCount; ++n) EXPECT_EQ(container.At(n).dStrike, far30[n - 5]) << n;
  EXPECT_EQ(container.At(1).dStrike, 26);
}

TEST_F(OptionSeriesTest, PreviousClosesSkipTodaysEntry) {
  struct Record {
    double dClose;
  };
  const std::vector<Record> records{{99}, {1}, {2}, {3}, {4}, {5}, {77}};
  // Entry 0 is today and is passed over, entries 1 to 5 are taken in order, and the 77 in entry 6
  // is too old to count.
  EXPECT_EQ(PreviousClosesOf(records), (PreviousCloses{1, 2, 3, 4, 5}));
  const std::array<double, 31> levels{100, 101, 102, 103, 104, 105, 106};
  EXPECT_EQ(PreviousClosesOf(levels), (PreviousCloses{101, 102, 103, 104, 105}));
}

struct TradeCase {
  const char* name;
  std::uint8_t kind;
  DateC today;
  double premium, volume, openInterest;
};

TEST_F(OptionSeriesTest, RecordOptionTradeByKindAndDate) {
  const DateC lastTrade(23, 4, 5, 5), onLastDay(23, 4, 5, 5), dayAfter(24, 4, 5, 6);
  // Each case trades 10 contracts at 2.5 on a series standing at premium 1.0, volume 100 and open
  // interest 50. Openings set the premium and raise both counts. Closing trades lower open
  // interest only up to the last trading day, while an exercise still lowers it a day later;
  // neither touches premium or volume.
  const TradeCase cases[] = {
      {"bought", tkLongOption, dayAfter, 2.5, 110, 60},
      {"written", tkShortOption, onLastDay, 2.5, 110, 60},
      {"closing sale on last day", tkClosingSale, onLastDay, 1.0, 100, 40},
      {"closing purchase on last day", tkClosingPurchase, onLastDay, 1.0, 100, 40},
      {"closing sale after last day", tkClosingSale, dayAfter, 1.0, 100, 50},
      {"closing purchase after last day", tkClosingPurchase, dayAfter, 1.0, 100, 50},
      {"exercise after last day", tkExerciseCall, dayAfter, 1.0, 100, 40},
      {"assignment", tkCalledFrom, onLastDay, 1.0, 100, 40},
  };
  for (const TradeCase& c : cases) {
    OptSeriesC s;
    s.LastTradeDate = lastTrade;
    s.dLastPremium = 1.0;
    s.liVolume = 100;
    s.liOpenInterest = 50;
    s.RecordOptionTrade(c.today, c.kind, 10, 2.5);
    EXPECT_EQ(s.dLastPremium, c.premium) << c.name;
    EXPECT_EQ(s.liVolume, c.volume) << c.name;
    EXPECT_EQ(s.liOpenInterest, c.openInterest) << c.name;
  }
}

// Volume and open interest from a saved game may sit at the 32-bit limit:
// trades hold them there instead of overflowing.
TEST_F(OptionSeriesTest, RecordOptionTradeHoldsCountersAtTheirLimits) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
  OptSeriesC s;
  s.LastTradeDate = DateC(23, 4, 5, 5);
  s.liVolume = kMost - 3;
  s.liOpenInterest = kMost;
  // Only 3 more fit in the volume and none in the open interest, so adding 10 must stop both at
  // the maximum.
  s.RecordOptionTrade(DateC(20, 4, 5, 2), tkLongOption, 10, 2.5);
  EXPECT_EQ(s.liVolume, kMost);
  EXPECT_EQ(s.liOpenInterest, kMost);
  s.liOpenInterest = kLeast + 2;
  // 20 April is before the last trading day, so the closing sale does count: taking 10 from two
  // above the minimum stops at the minimum.
  s.RecordOptionTrade(DateC(20, 4, 5, 2), tkClosingSale, 10, 1.0);
  EXPECT_EQ(s.liOpenInterest, kLeast);
  // The least 32-bit value has no positive counterpart in 32 bits, so the subtraction has to be
  // done wider: least minus least is 0.
  s.RecordOptionTrade(DateC(20, 4, 5, 2), tkCalledFrom, kLeast, 1.0);  // minus the least
  EXPECT_EQ(s.liOpenInterest, 0);
}

TEST_F(OptionSeriesTest, NewGameDatesNearNextMonthFarMonthAfter) {
  timer.Today = DateC(13, 1, 0, 2);  // Monday 13 January: 28 February is a Friday
  container.DateForNewGame(timer);
  for (int n = 1; n <= 4; ++n) {
    ExpectDate(container.At(n).ExpiryDate, 28, 2, 0, 6);
    ExpectDate(container.At(n).LastTradeDate, 27, 2, 0, 5);
  }
  for (int n = 5; n <= 8; ++n) {
    ExpectDate(container.At(n).ExpiryDate, 28, 3, 0, 6);
    ExpectDate(container.At(n).LastTradeDate, 27, 3, 0, 5);
  }
}

TEST_F(OptionSeriesTest, IndexSeriesListedFromPreviousLevels) {
  // No near strike is listed yet, so all eight are set here, including 25.5 in series 2.
  container.InitIndexSeries(kMean24_6);
  const double expected[] = {26, 25.5, 23, 23.5, 27, 26, 22, 23};
  for (int n = 1; n <= kSeriesCount; ++n) {
    const OptSeriesC& s = container.At(n);
    EXPECT_EQ(s.dStrike, expected[n - 1]) << n;
    EXPECT_EQ(s.dLastPremium, 1.0);
    EXPECT_EQ(s.liVolume, 10);
    EXPECT_EQ(s.liOpenInterest, 100);
  }
}

// A container in steady state: near month expiring on `nearExpiry`, far month
// on `farExpiry`, with distinct figures in every series.
void ListMonths(OptnSeriesCntrC& c, const DateC& nearExpiry, const DateC& farExpiry) {
  for (int n = 1; n <= kSeriesCount; ++n) {
    OptSeriesC& s = c.At(n);
    s.ExpiryDate = n <= 4 ? nearExpiry : farExpiry;
    s.LastTradeDate = s.ExpiryDate;
    // Steps back from a copy of the expiry, so the last trading day is the day before it.
    s.LastTradeDate.PreviousDay();
    s.dStrike = 10 + n;
    s.dLastPremium = 0.25 * n;
    s.liVolume = 1000 + n;
    s.liOpenInterest = 500 + n;
  }
}

TEST_F(OptionSeriesTest, NoRollUpToAndOnTheExpiryDay) {
  const DateC nearExpiry(27, 3, 5, 6);
  ListMonths(container, nearExpiry, DateC(24, 4, 5, 6));
  BinaryWriter before;
  SaveSaved(before, container);
  // The expiry day itself is the boundary: the series still trade on it, so the saved bytes must
  // come out identical.
  timer.Today = nearExpiry;
  container.RollSeries(timer, kMean24_6);
  BinaryWriter after;
  SaveSaved(after, container);
  EXPECT_EQ(after.Data(), before.Data());
}

struct RollCase {
  const char* name;
  DateC nearExpiry, farExpiry, today, newFarExpiry;
};

TEST_F(OptionSeriesTest, RollMovesFarMonthInAndListsNewFarMonth) {
  // The weekday is given with each date. The cases call both 27 and 31 March of year 5 a Friday,
  // so each far expiry is right only when counted from its own starting weekday.
  const RollCase cases[] = {
      // Expiry on Friday 27 March, roll on Monday 30 March: far month May.
      {"roll still in March", DateC(27, 3, 5, 6), DateC(24, 4, 5, 6), DateC(30, 3, 5, 2), DateC(29, 5, 5, 6)},
      // Expiry on Friday 31 March, roll on Monday 3 April: far month May.
      {"roll in April", DateC(31, 3, 5, 6), DateC(28, 4, 5, 6), DateC(3, 4, 5, 2), DateC(26, 5, 5, 6)},
  };
  for (const RollCase& c : cases) {
    OptnSeriesCntrC cntr;
    ListMonths(cntr, c.nearExpiry, c.farExpiry);
    // The roll overwrites the near series, so the earlier figures are copied first for comparison.
    OptnSeriesCntrC old = cntr;
    timer.Today = c.today;
    cntr.RollSeries(timer, kMean24_6);

    for (int n = 1; n <= 4; ++n) {
      const OptSeriesC& s = cntr.At(n);
      const OptSeriesC& was = old.At(n + 4);
      EXPECT_TRUE(s.ExpiryDate.SameDay(was.ExpiryDate)) << c.name;
      EXPECT_EQ(s.ExpiryDate.bDayOfWeek, was.ExpiryDate.bDayOfWeek);
      EXPECT_TRUE(s.LastTradeDate.SameDay(was.LastTradeDate));
      EXPECT_EQ(s.bIsPut, was.bIsPut);
      // The moved strikes, 15 to 18, are already listed and must survive the setting of new
      // strikes around 24.6.
      EXPECT_EQ(s.dStrike, was.dStrike) << c.name << " series " << n;
      EXPECT_EQ(s.dLastPremium, was.dLastPremium);
      EXPECT_EQ(s.liVolume, was.liVolume);
      EXPECT_EQ(s.liOpenInterest, was.liOpenInterest);
    }
    const double farStrikes[] = {27, 26, 22, 23};
    for (int n = 5; n <= 8; ++n) {
      const OptSeriesC& s = cntr.At(n);
      ExpectDate(s.ExpiryDate, c.newFarExpiry.iDay, 5, 5, 6);
      ExpectDate(s.LastTradeDate, c.newFarExpiry.iDay - 1, 5, 5, 5);
      EXPECT_EQ(s.bIsPut, old.At(n).bIsPut);
      EXPECT_EQ(s.dStrike, farStrikes[n - 5]) << c.name << " series " << n;
      EXPECT_EQ(s.dLastPremium, 1.0);
      // A far month listed by the roll starts with volume 100, whereas a newly listed index series
      // starts with 10.
      EXPECT_EQ(s.liVolume, 100);
      EXPECT_EQ(s.liOpenInterest, 100);
      EXPECT_EQ(s.liMultiplier, 100);
    }
  }
}

}  // namespace
