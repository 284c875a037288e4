/*
 * Checks how a stock gathers trades into day, week, month, year and 52-week figures, how those
 * periods are closed, and how the record is saved. RecordTrade feeds all periods at once. The
 * daily and monthly rolls push the history back by one and open a new record 0, while the resets
 * clear running figures in place. The rolls take their date from the timer, so a test sets Today
 * before calling them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/binary_io.h"
#include "core/game_context.h"
#include "core/saved_io.h"
#include "core/timer.h"
#include "market/stock.h"
#include "support/recording_host.h"

namespace {

class StockTest : public ::testing::Test {
 protected:
  RecordingHost host;
  GameContext context{host};
  TimerC timer{context};
  StockC stock{context};
  // Day, month, year, weekday. Weekday 2 is Monday and 7 is Saturday.
  const DateC monday{5, 1, 0, 2};
};

TEST_F(StockTest, NewStockHasRandomNameSymbolAndNoPrices) {
  // rfind limited to position 0 matches only at the start, which makes this a prefix check.
  ASSERT_EQ(stock.sSymbol.rfind("NAME", 0), 0u);
  const int number = std::stoi(stock.sSymbol.substr(4));
  EXPECT_GE(number, 0);
  EXPECT_LE(number, 9998);
  EXPECT_EQ(stock.dLastTrade, 0.0);
  EXPECT_EQ(stock.DailyRecords[129].dClose, 0.0);
  EXPECT_EQ(stock.MonthlyRecords[59].liVolume, 0);
}

TEST_F(StockTest, TradesFeedEveryPeriodAndTheFirstSetsHighAndLow) {
  stock.DailyRecords[0].Date = monday;
  // The first trade has to set the low as well as the high; a low left at its initial 0 would
  // never be undercut by a later price.
  stock.RecordTrade(10.0, 100, monday);
  stock.RecordTrade(12.5, 200, monday);
  stock.RecordTrade(9.25, 300, monday);

  EXPECT_EQ(stock.dLastTrade, 9.25);
  for (const TradeStatsC* period : {&stock.DailyRecords[0], &stock.MonthlyRecords[0]}) {
    EXPECT_EQ(period->dHigh, 12.5);
    EXPECT_EQ(period->dLow, 9.25);
    EXPECT_EQ(period->dClose, 9.25);
    // Volumes add up, 100 + 200 + 300, while the close is simply the latest price.
    EXPECT_EQ(period->liVolume, 600);
    EXPECT_TRUE(period->Date.SameDay(monday));
  }
  EXPECT_EQ(stock.dWeekHigh, 12.5);
  EXPECT_EQ(stock.dWeekLow, 9.25);
  EXPECT_EQ(stock.dWeekClose, 9.25);
  EXPECT_EQ(stock.liWeekVolume, 600);
  EXPECT_EQ(stock.dYearHigh, 12.5);
  EXPECT_EQ(stock.dYearLow, 9.25);
  EXPECT_EQ(stock.dYearClose, 9.25);
  EXPECT_EQ(stock.liYearVolume, 600);
  EXPECT_EQ(stock.d52WkHigh, 12.5);
  EXPECT_EQ(stock.d52WkLow, 9.25);
  EXPECT_EQ(stock.li52WkVolume, 600);
  // Older records are untouched.
  EXPECT_EQ(stock.DailyRecords[1].liVolume, 0);
}

// The player's fills are processed after the calendar has moved on to the
// new day and before the daily roll: the trade goes into the day that has
// just ended, which keeps its date, and the month takes the trade's date.
TEST_F(StockTest, ATradeDatedTheNextDayKeepsRecordOnesDayAndTheHistoryWhole) {
  timer.Today = monday;
  // The roll dates record 0 as Monday before any trade arrives.
  stock.DailyRoll(timer);
  const DateC tuesday{6, 1, 0, 3};
  stock.RecordTrade(10.0, 100, monday);
  stock.RecordTrade(10.5, 200, tuesday);

  EXPECT_TRUE(stock.DailyRecords[0].Date.SameDay(monday));
  EXPECT_EQ(stock.DailyRecords[0].liVolume, 300);
  EXPECT_EQ(stock.DailyRecords[0].dClose, 10.5);
  EXPECT_TRUE(stock.MonthlyRecords[0].Date.SameDay(tuesday));
  timer.Today = tuesday;
  stock.DailyRoll(timer);
  // Had the late trade redated record 0, this roll would have stored Tuesday twice and lost
  // Monday.
  EXPECT_TRUE(stock.DailyRecords[1].Date.SameDay(monday));
  EXPECT_TRUE(stock.DailyRecords[0].Date.SameDay(tuesday));
}

TEST_F(StockTest, TradeAtZeroKeepsLowsOpenForTheNextPrice) {
  // A low of 0 means that no price has been seen yet, so a trade at zero leaves it open and the
  // next price, 3.0, takes its place.
  stock.RecordTrade(0.0, 10, monday);
  EXPECT_EQ(stock.DailyRecords[0].dLow, 0.0);
  EXPECT_EQ(stock.dWeekLow, 0.0);
  stock.RecordTrade(3.0, 10, monday);
  EXPECT_EQ(stock.DailyRecords[0].dLow, 3.0);
  EXPECT_EQ(stock.MonthlyRecords[0].dLow, 3.0);
  EXPECT_EQ(stock.dWeekLow, 3.0);
  EXPECT_EQ(stock.dYearLow, 3.0);
  EXPECT_EQ(stock.d52WkLow, 3.0);
  EXPECT_EQ(stock.DailyRecords[0].dHigh, 3.0);
}

TEST_F(StockTest, VolumesNearTheLimitStopThereInsteadOfWrapping) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  stock.DailyRecords[0].liVolume = kMost - 5;
  stock.MonthlyRecords[0].liVolume = kMost;
  // 10000 more shares would pass the limit by one here, while the year below lands exactly on it.
  // Together they pin the boundary.
  stock.liWeekVolume = kMost - 9999;
  stock.liYearVolume = kMost - 10000;
  stock.li52WkVolume = kMost - 1;
  stock.RecordTrade(10.0, 10000, monday);
  EXPECT_EQ(stock.DailyRecords[0].liVolume, kMost);
  EXPECT_EQ(stock.MonthlyRecords[0].liVolume, kMost);
  EXPECT_EQ(stock.liWeekVolume, kMost);
  EXPECT_EQ(stock.liYearVolume, kMost);
  EXPECT_EQ(stock.li52WkVolume, kMost);
}

TEST_F(StockTest, DailyRollPushesRecordsAndStartsOnTheNextTradingDay) {
  stock.DailyRecords[129].dClose = 99.0;  // the oldest drops out
  stock.DailyRecords[1].dClose = 7.0;
  stock.DailyRecords[0].Date = monday;
  stock.RecordTrade(8.0, 50, monday);
  // The new day does not take Saturday the 10th as it stands but moves on to Monday the 12th, and
  // the weekday moves with it.
  timer.Today = DateC(10, 1, 0, 7);  // a Saturday
  stock.DailyRoll(timer);

  EXPECT_EQ(stock.DailyRecords[1].dClose, 8.0);
  EXPECT_EQ(stock.DailyRecords[1].liVolume, 50);
  EXPECT_TRUE(stock.DailyRecords[1].Date.SameDay(monday));
  EXPECT_EQ(stock.DailyRecords[2].dClose, 7.0);
  // The oldest slot now holds what was record 128, so the 99.0 is gone.
  EXPECT_EQ(stock.DailyRecords[129].dClose, 0.0);
  const TradeStatsC& today = stock.DailyRecords[0];
  EXPECT_EQ(today.dHigh, 0.0);
  EXPECT_EQ(today.dLow, 0.0);
  EXPECT_EQ(today.dClose, 0.0);
  EXPECT_EQ(today.liVolume, 0);
  EXPECT_TRUE(today.Date.SameDay(DateC(12, 1, 0, 2)));
  EXPECT_EQ(today.Date.bDayOfWeek, 2);
}

TEST_F(StockTest, MonthlyRollKeepsTheCompletedMonthApart) {
  stock.RecordTrade(8.0, 50, monday);
  timer.Today = DateC(1, 2, 0, 5);
  stock.MonthlyRoll(timer);
  // The trade comes after the roll, so it belongs to the new month and must leave record 1 alone.
  stock.RecordTrade(9.0, 5, timer.Today);

  EXPECT_EQ(stock.MonthlyRecords[1].dClose, 8.0);
  EXPECT_EQ(stock.MonthlyRecords[1].dLow, 8.0);
  EXPECT_EQ(stock.MonthlyRecords[1].liVolume, 50);
  // The low is 9.0 and not 8.0, because the new record starts with its low unset.
  EXPECT_EQ(stock.MonthlyRecords[0].dLow, 9.0);
  EXPECT_EQ(stock.MonthlyRecords[0].liVolume, 5);
  EXPECT_TRUE(stock.MonthlyRecords[0].Date.SameDay(timer.Today));
}

TEST_F(StockTest, MonthlyRollTakesTheTimersDateEvenOnAWeekend) {
  // Unlike the daily roll, the monthly one does not skip to a trading day.
  timer.Today = DateC(1, 4, 0, 7);  // a Saturday
  stock.MonthlyRoll(timer);
  EXPECT_TRUE(stock.MonthlyRecords[0].Date.SameDay(timer.Today));
  EXPECT_EQ(stock.MonthlyRecords[0].Date.bDayOfWeek, 7);
}

TEST_F(StockTest, ResetsClearHighLowAndVolumeButKeepCloses) {
  stock.RecordTrade(8.0, 50, monday);
  stock.WeeklyReset();
  stock.YearlyReset();
  stock.FiftyTwoWeekReset();
  EXPECT_EQ(stock.dWeekHigh, 0.0);
  // Zero is also the unset mark for a low, so the next trade after a reset sets it afresh.
  EXPECT_EQ(stock.dWeekLow, 0.0);
  EXPECT_EQ(stock.liWeekVolume, 0);
  EXPECT_EQ(stock.dWeekClose, 8.0);
  EXPECT_EQ(stock.dYearHigh, 0.0);
  EXPECT_EQ(stock.dYearLow, 0.0);
  EXPECT_EQ(stock.liYearVolume, 0);
  EXPECT_EQ(stock.dYearClose, 8.0);
  EXPECT_EQ(stock.d52WkHigh, 0.0);
  EXPECT_EQ(stock.d52WkLow, 0.0);
  EXPECT_EQ(stock.li52WkVolume, 0);
  // The day and the month are not reset by these.
  EXPECT_EQ(stock.DailyRecords[0].dHigh, 8.0);
}

TEST_F(StockTest, RecordRoundTripsAtItsSize) {
  stock.sSymbol = "ACME";
  for (std::size_t k = 0; k < kDailyRecordCount; ++k) {
    // Every record gets its own close, so a swapped or skipped one shows up. Eighths are exact in
    // binary, which makes comparing with == sound.
    stock.DailyRecords[k].dClose = 10.0 + static_cast<double>(k) / 8;
    // The remainder keeps the day between 1 and 28, valid in every month.
    stock.DailyRecords[k].Date = DateC(static_cast<int>(k % 28) + 1, 3, 1, 4);
  }
  // A negative volume shows that the sign survives saving.
  stock.MonthlyRecords[59].liVolume = -7;
  stock.dGameStart = 11.125;
  stock.d52WkLow = 3.5;
  stock.li52WkVolume = 123456;

  BinaryWriter out;
  SaveSaved(out, stock);
  ASSERT_EQ(out.Data().size(), kStockRecordSize);
  BinaryReader in(out.Data());
  StockC copy(context);
  LoadSaved(in, copy);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(in.Remaining(), 0u);
  BinaryWriter again;
  // Saving the copy again and comparing bytes covers all stored fields without naming them. The
  // checks that follow confirm that some values really arrived in the right members.
  SaveSaved(again, copy);
  EXPECT_EQ(again.Data(), out.Data());
  EXPECT_EQ(copy.sSymbol, "ACME");
  EXPECT_EQ(copy.DailyRecords[129].dClose, 10.0 + 129.0 / 8);
  EXPECT_EQ(copy.DailyRecords[129].Date.iDay, 129 % 28 + 1);
  EXPECT_EQ(copy.li52WkVolume, 123456);
}

TEST(TradeStatsTest, PeriodRecordLayout) {
  TradeStatsC period;
  period.Date = DateC(2, 3, 4, 5);
  period.dHigh = 1.5;
  period.dLow = 0.5;
  period.dClose = 1.0;
  // Four different bytes reveal the order: 4 comes first at offset 49 and 1 last at offset 52.
  period.liVolume = 0x01020304;
  BinaryWriter out;
  SaveSaved(out, period);
  const std::vector<std::uint8_t>& bytes = out.Data();
  ASSERT_EQ(bytes.size(), kTradeStatsRecordSize);
  EXPECT_EQ(bytes[0], 2);   // day, low byte first
  EXPECT_EQ(bytes[2], 3);   // month
  EXPECT_EQ(bytes[5], 5);   // weekday
  EXPECT_EQ(bytes[49], 4);  // volume, little-endian, after three doubles
  EXPECT_EQ(bytes[52], 1);
}

}  // namespace
