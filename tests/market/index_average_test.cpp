/*
 * Checks the price index and the price average that are computed over a list of companies, each of
 * which joins either one through its own flag. The fixture supplies companies with a chosen last
 * trade, and the tests compare levels, running sums and counts. An index needs Rebase before it
 * gives a level, since that sets its divisor. Daily updates put the current value at the front of
 * a history, which the monthly update and the high and low then build on.
 */
#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/game_context.h"
#include "core/saved_io.h"
#include "market/average_stats.h"
#include "market/company.h"
#include "market/index_stats.h"
#include "support/recording_host.h"

namespace {

class IndexAverageTest : public ::testing::Test {
 protected:
  RecordingHost host;
  // Members are destroyed in reverse order, so the companies go before the context they were built
  // with, and the context before its host.
  GameContext context{host};
  std::vector<std::unique_ptr<CompanyC>> companies;

  // The list holds pointers, so the returned reference stays valid when later calls make the
  // vector grow.
  CompanyC& Add(double lastTrade, bool inIndex = true, bool inAverage = true) {
    companies.push_back(std::make_unique<CompanyC>(context));
    CompanyC& c = *companies.back();
    c.Stock.dLastTrade = lastTrade;
    c.ffInIndex = inIndex;
    c.ffInAvergae = inAverage;
    return c;
  }
};

TEST_F(IndexAverageTest, IndexRebasesToOneHundredAndFollowsPrices) {
  Add(20);
  Add(30);
  Add(50);
  Add(1000, false);  // not in the index
  IndexStatsC index;
  index.Rebase(companies);
  EXPECT_EQ(index.dDivisor, 100.0);
  EXPECT_EQ(index.CurrentLevel(companies), 100.0);
  companies[0]->Stock.dLastTrade = 21;
  // Eighths are exact in binary, so the sum 21 + 30 + 50.125 carries no rounding error of its own.
  companies[2]->Stock.dLastTrade = 50.125;
  EXPECT_DOUBLE_EQ(index.CurrentLevel(companies), 101.15);  // 101.125 raised
  // The sum keeps the unrounded total; only the returned level is raised.
  EXPECT_DOUBLE_EQ(index.dSum, 101.125);
}

TEST_F(IndexAverageTest, IndexWithoutMembersStaysAtZero) {
  Add(20, false);
  IndexStatsC index;
  index.Rebase(companies);
  EXPECT_EQ(index.dDivisor, 0.0);
  // A divisor of 0 must give a level of 0, not the NaN of 0 / 0, which would also enter the
  // history through the daily update.
  EXPECT_EQ(index.CurrentLevel(companies), 0.0);
  index.DailyUpdate(companies);
  EXPECT_EQ(index.DailyLevels[0], 0.0);
}

TEST_F(IndexAverageTest, AverageIsTheRoundedMeanOfItsMembers) {
  Add(12.125);
  Add(13);
  Add(500, true, false);
  AverageStatsC average;
  EXPECT_DOUBLE_EQ(average.CurrentAverage(companies), 12.6);  // 12.5625 raised
  EXPECT_EQ(average.iCount, 2);
  EXPECT_EQ(average.dSum, 25.125);
  average.SetGameStart(companies);
  EXPECT_DOUBLE_EQ(average.dGameStart, 12.6);
}

TEST_F(IndexAverageTest, AverageWithoutMembersOrCompaniesIsZero) {
  AverageStatsC average;
  // Leftover values make it visible which call resets them: the one with no companies does not,
  // the one with a company outside the average does.
  average.dSum = 5;
  average.iCount = 3;
  EXPECT_EQ(average.CurrentAverage(companies), 0.0);
  EXPECT_EQ(average.iCount, 3);  // an empty list changes nothing
  Add(20, true, false);
  EXPECT_EQ(average.CurrentAverage(companies), 0.0);
  EXPECT_EQ(average.iCount, 0);
  EXPECT_EQ(average.dSum, 0.0);
}

TEST_F(IndexAverageTest, DailyAndMonthlyHistoriesPushDown) {
  Add(10);
  IndexStatsC index;
  index.Rebase(companies);
  AverageStatsC average;
  index.DailyLevels[30] = 999;  // oldest drops out
  index.DailyLevels[0] = 95;
  average.DailyAverages[0] = 9.5;
  index.MonthlyLevels[35] = 999;
  index.DailyUpdate(companies);
  average.DailyUpdate(companies);
  EXPECT_EQ(index.DailyLevels[0], 100.0);
  EXPECT_EQ(index.DailyLevels[1], 95.0);
  EXPECT_EQ(index.DailyLevels[30], 0.0);
  EXPECT_EQ(average.DailyAverages[0], 10.0);
  EXPECT_EQ(average.DailyAverages[1], 9.5);
  // The monthly update gets no companies and works from what the object already holds, so the
  // daily update has to come first.
  index.MonthlyUpdate();
  average.MonthlyUpdate();
  EXPECT_EQ(index.MonthlyLevels[0], 100.0);
  EXPECT_EQ(index.MonthlyLevels[35], 0.0);
  EXPECT_EQ(average.MonthlyAverages[0], 10.0);
}

TEST_F(IndexAverageTest, HighAndLowOfDaysCountEmptyDays) {
  IndexStatsC index;
  AverageStatsC average;
  index.DailyLevels[0] = 101;
  index.DailyLevels[5] = 140;
  index.DailyLevels[7] = 99;
  average.DailyAverages.fill(12);
  // The last slot holds the high, so a scan that stopped one day early would give 12.
  average.DailyAverages[30] = 15;
  EXPECT_EQ(index.HighOfDays(), 140.0);
  EXPECT_EQ(index.LowOfDays(), 0.0);  // days without history count
  EXPECT_EQ(average.HighOfDays(), 15.0);
  EXPECT_EQ(average.LowOfDays(), 12.0);
}

TEST_F(IndexAverageTest, IndexRecordWritesTheDivisorBeforeTheBase) {
  IndexStatsC index;
  EXPECT_EQ(index.sName, "Index");
  EXPECT_EQ(index.sSymbol, "INDX");
  // Three different values expose swapped fields. A round trip alone would pass if saving and
  // loading shared the same wrong order.
  index.dSum = 1;
  index.dDivisor = 2;
  index.dBase = 3;
  index.DailyLevels[30] = 4;
  index.MonthlyLevels[35] = 5;
  index.sName = "Composite";
  BinaryWriter out;
  SaveSaved(out, index);
  ASSERT_EQ(out.Data().size(), kIndexRecordSize);
  BinaryReader peek(out.Data());
  EXPECT_EQ(peek.F64(), 1.0);
  EXPECT_EQ(peek.F64(), 2.0);
  EXPECT_EQ(peek.F64(), 3.0);

  BinaryReader in(out.Data());
  IndexStatsC copy;
  LoadSaved(in, copy);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(copy.dDivisor, 2.0);
  EXPECT_EQ(copy.dBase, 3.0);
  EXPECT_EQ(copy.DailyLevels[30], 4.0);
  EXPECT_EQ(copy.MonthlyLevels[35], 5.0);
  EXPECT_EQ(copy.sName, "Composite");
  EXPECT_EQ(copy.sSymbol, "INDX");
}

TEST_F(IndexAverageTest, AverageRecordRoundTripsAtItsSize) {
  AverageStatsC average;
  average.dSum = 25.125;
  // A negative count shows that the sign survives the record.
  average.iCount = -2;
  average.dGameStart = 12.6;
  average.DailyAverages[30] = 7;
  average.MonthlyAverages[35] = 8;
  BinaryWriter out;
  SaveSaved(out, average);
  ASSERT_EQ(out.Data().size(), kAverageRecordSize);
  BinaryReader in(out.Data());
  AverageStatsC copy;
  LoadSaved(in, copy);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(copy.dSum, 25.125);
  EXPECT_EQ(copy.iCount, -2);
  EXPECT_EQ(copy.dGameStart, 12.6);
  EXPECT_EQ(copy.DailyAverages[30], 7.0);
  EXPECT_EQ(copy.MonthlyAverages[35], 8.0);
}

}  // namespace
