/*
 * Plays months, quarters and years of a simulated economy under a clock the tests set, and
 * compares indicators, trend counters and saved bytes with worked values. Random draws are seeded
 * from the host's time of day, so a test picks its draws by assigning host.now before the call
 * that uses them. Constructing EconomyC already plays one month, so the clock matters before the
 * first explicit update. A second month at an unchanged clock would continue the old sequence,
 * which is why the tests move the clock between months.
 */
#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/game_context.h"
#include "core/saved_io.h"
#include "economy/economy.h"
#include "support/record_bytes.h"
#include "support/recording_host.h"

namespace {

// Times of day whose first Random(2) after a reseed is 1 and 0.
constexpr ClockTime kDrawsOne{10, 30, 15, 0};
constexpr ClockTime kDrawsZero{9, 0, 0, 0};
// A time of day no month below is played at: a month played at the clock of
// the reseed before it continues that reseed's draws.
constexpr ClockTime kSetUpClock{8, 0, 0, 0};

// The n-th time of day from 11:00:00.00 on whose first Random(2) after a
// reseed is the wanted draw: one clock per month of a longer run.
ClockTime MonthClock(int wanted, int n) {
  // The search has no upper bound and ends by finding a match. The order around && matters: n is
  // counted down on a match alone, so MonthClock(1, 0) and MonthClock(1, 1) are two different
  // times that both draw 1.
  for (long long h = ClockTime{11, 0, 0, 0}.Hundredths();; ++h) {
    const ClockTime t = ClockTime::FromHundredths(h);
    GameRandom probe;
    probe.Reseed(t);
    if (probe.Random(2) == wanted && n-- == 0) return t;
  }
}

// Members are built in order of declaration, so host exists before context takes it. The
// constructor body then sets a clock that draws 0, and an EconomyC built without moving that clock
// starts with the sharp decline.
class EconomyTest : public ::testing::Test {
 protected:
  EconomyTest() { host.now = kDrawsZero; }
  RecordingHost host;
  GameContext context{host};
};

// No update is called here: the moved values come from the month played inside the constructor,
// and the fields ending in p keep the values from before it.
TEST_F(EconomyTest, NewEconomyShowsBaseValuesAsPreviousMonthAndOneSharpDecline) {
  const EconomyC economy(context);
  EXPECT_DOUBLE_EQ(economy.fDGOp, 202.3);
  EXPECT_DOUBLE_EQ(economy.fHSp, 116.7);
  EXPECT_DOUBLE_EQ(economy.fCURp, 10.3);
  EXPECT_DOUBLE_EQ(economy.fAWWp, 37.5);
  EXPECT_DOUBLE_EQ(economy.fCPIp, 100.0);
  EXPECT_DOUBLE_EQ(economy.fRSp, 530.9);
  // 202.3 - 1 % = 200.277, 116.7 - 3 % = 113.199, 10.3 + 1.5 % = 10.4545,
  // 37.5 - 1 % = 37.125, 100 - 0.75 % = 99.25, 530.9 - 1 % = 525.591; each
  // rounded up to a twentieth.
  EXPECT_DOUBLE_EQ(economy.fDGO, 200.3);
  EXPECT_DOUBLE_EQ(economy.fHS, 113.2);
  EXPECT_DOUBLE_EQ(economy.fCUR, 10.5);
  // 37.125 is 742.5 twentieths and goes up to 743, which is 37.15; 99.25 below is exactly 1985
  // twentieths and stays as it is.
  EXPECT_DOUBLE_EQ(economy.fAWW, 37.15);
  EXPECT_DOUBLE_EQ(economy.fCPI, 99.25);
  EXPECT_DOUBLE_EQ(economy.fRS, 525.6);
  EXPECT_EQ(economy.ffGrowth, 0);
  EXPECT_EQ(economy.iTrendMonths, 2);
  EXPECT_EQ(economy.iGrowthMonths, 0);
  EXPECT_EQ(economy.iDeclineMonths, 1);
}

TEST_F(EconomyTest, SameTimeOfDayReproducesTheSameMonth) {
  const EconomyC start(context);
  EconomyC first = start;
  EconomyC second = start;
  const ClockTime monthClock{14, 7, 41, 63};
  host.now = monthClock;
  first.MonthlyUpdate(context);
  // Whatever came before, a month at a new time of day reseeds from it.
  context.random.S = 12345;
  host.now = kSetUpClock;
  // Reseeding at another clock makes the return to monthClock a change of time. Without it the
  // second month would continue from the seed set above and differ from the first.
  context.Reseed();
  host.now = monthClock;
  second.MonthlyUpdate(context);
  // Comparing the saved records covers all the saved fields at once, not just the indicators.
  BinaryWriter a, b;
  SaveSaved(a, first);
  SaveSaved(b, second);
  EXPECT_EQ(a.Data(), b.Data());
}

struct MonthCase {
  const char* name;
  // The trend flag on entry to the month, not the one the month ends with.
  std::uint8_t growth;
  ClockTime now;
  double startCUR, startAWW;
  double wantCUR, wantAWW, wantCPI;
};

class EconomyMonthTest : public EconomyTest, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(EconomyMonthTest, IndicatorsMoveByTrendAndDrawWithCaps) {
  const MonthCase& c = GetParam();
  // The constructor plays its month at the current clock. Were that the case's own clock, the
  // month under test would get a later draw of the sequence instead of the first.
  host.now = kSetUpClock;
  EconomyC economy(context);
  // Set after construction, because the constructor's month has already changed these fields. With
  // flag 1 both clocks move prices up to 100.75; with flag 0 a draw of 1 gives the mild decline
  // and a draw of 0 the sharp one.
  economy.ffGrowth = c.growth;
  economy.fCUR = c.startCUR;
  economy.fAWW = c.startAWW;
  economy.fCPI = 100.0;
  host.now = c.now;
  economy.MonthlyUpdate(context);
  EXPECT_DOUBLE_EQ(economy.fCURp, c.startCUR);
  EXPECT_DOUBLE_EQ(economy.fAWWp, c.startAWW);
  EXPECT_DOUBLE_EQ(economy.fCUR, c.wantCUR);
  EXPECT_DOUBLE_EQ(economy.fAWW, c.wantAWW);
  EXPECT_DOUBLE_EQ(economy.fCPI, c.wantCPI);
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Months, EconomyMonthTest,
                         ::testing::Values(
                             // 37.5 x 1.005 = 37.6875, rounded up to 37.7; 10 - 0.75 % = 9.925.
                             MonthCase{"GrowthRoundsUp", 1, kDrawsZero, 10.0, 37.5, 9.95, 37.7, 100.75},
                             // 39.9 x 1.005 = 40.0995 passes 40 and drops to 38.75.
                             MonthCase{"GrowthOvertimeDrops", 1, kDrawsOne, 10.0, 39.9, 9.95, 38.75, 100.75},
                             // Mild decline leaves prices alone: 37.5 - 0.5 % = 37.3125.
                             MonthCase{"MildDecline", 0, kDrawsOne, 10.0, 37.5, 10.1, 37.35, 100.0},
                             // 24.8 + 1.5 % = 25.172, capped at 25; 23.1 - 1 % = 22.869, raised to 23.
                             MonthCase{"SharpDeclineCaps", 0, kDrawsZero, 24.8, 23.1, 25.0, 23.0, 99.25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EconomyTest, TrendFollowsTheDrawAndFlipsInsteadOfAThirtySixthMonth) {
  EconomyC economy(context);
  economy.ffGrowth = 1;
  // One month short of the limit: the first update may still lengthen the trend to 35, and the
  // second may not reach 36.
  economy.iTrendMonths = 34;
  economy.iGrowthMonths = 0;
  economy.iDeclineMonths = 0;
  host.now = MonthClock(1, 0);
  economy.MonthlyUpdate(context);
  EXPECT_EQ(economy.ffGrowth, 1);
  EXPECT_EQ(economy.iTrendMonths, 35);
  EXPECT_EQ(economy.iGrowthMonths, 1);

  // The draw is again 1, but the trend turns to decline and its age restarts at 1. The month is
  // counted as a decline month, so iGrowthMonths stays at 1.
  host.now = MonthClock(1, 1);
  economy.MonthlyUpdate(context);  // growth drawn again: would be month 36
  EXPECT_EQ(economy.ffGrowth, 0);
  EXPECT_EQ(economy.iTrendMonths, 1);
  EXPECT_EQ(economy.iGrowthMonths, 1);
  EXPECT_EQ(economy.iDeclineMonths, 1);

  host.now = MonthClock(1, 2);
  economy.MonthlyUpdate(context);  // growth drawn after a decline month
  EXPECT_EQ(economy.ffGrowth, 1);
  EXPECT_EQ(economy.iTrendMonths, 1);
  EXPECT_EQ(economy.iGrowthMonths, 2);

  // The reset clears the two yearly counts and leaves the age of the running trend alone, since a
  // trend may span the turn of the year.
  economy.YearlyReset();
  EXPECT_EQ(economy.iGrowthMonths, 0);
  EXPECT_EQ(economy.iDeclineMonths, 0);
  EXPECT_EQ(economy.iTrendMonths, 1);
}

// The expected totals are 1.5, 1.6 and 1.4 times the sums: 350 x 1.5 = 525, 400 x 1.6 = 640 and
// 300 x 1.4 = 420. The first two cases differ in trend age alone, the last two in direction alone.
TEST_F(EconomyTest, QuarterlyAccumulatorsByTrendAge) {
  struct Case {
    std::uint8_t growth;
    std::int16_t months;
    double sum, total;
  };
  // With retail sales of 100 and empty accumulators.
  for (const Case& c : {Case{1, 2, 350, 525}, Case{1, 3, 400, 640}, Case{0, 3, 300, 420}}) {
    EconomyC economy(context);
    economy.ffGrowth = c.growth;
    economy.iTrendMonths = c.months;
    economy.fRS = 100;
    economy.QuarterlyUpdate();
    EXPECT_DOUBLE_EQ(economy.dQuarterSum, c.sum);
    EXPECT_DOUBLE_EQ(economy.dQuarterTotal, c.total);
  }
}

TEST_F(EconomyTest, SaveAndLoadKeepEveryFieldIn119Bytes) {
  EconomyC saved(context);
  saved.dQuarterSum = 1.5;
  saved.dQuarterTotal = -2.25;
  saved.fCPIp = 98.6;
  saved.ffGrowth = 1;
  saved.iTrendMonths = 7;
  saved.iGrowthMonths = 5;
  saved.iDeclineMonths = 3;
  BinaryWriter out;
  SaveSaved(out, saved);
  ASSERT_EQ(out.Data().size(), kEconomyRecordSize);

  // A clock with the other draw gives loaded a different first month, so a field that loading
  // skipped would not match by chance.
  host.now = kDrawsOne;
  EconomyC loaded(context);
  BinaryReader in(out.Data());
  LoadSaved(in, loaded);
  ASSERT_TRUE(in.Ok());
  BinaryWriter again;
  SaveSaved(again, loaded);
  EXPECT_EQ(again.Data(), out.Data());
  EXPECT_EQ(loaded.iTrendMonths, 7);

  // Dropping one byte cuts the last two-byte counter in half. LoadSaved returns nothing here, so a
  // caller learns of the short record by asking the reader's Ok().
  std::vector<std::uint8_t> cut(out.Data().begin(), out.Data().end() - 1);
  BinaryReader shortIn(cut);
  LoadSaved(shortIn, loaded);
  EXPECT_FALSE(shortIn.Ok());
}

// Fourteen doubles fill bytes 0 to 111, then come the one-byte flag and three two-byte counters:
// 112 + 1 + 6 = 119. Changing a field's size or place shifts what follows and breaks existing
// records.
TEST_F(EconomyTest, RecordPutsEachFieldAtItsOffset) {
  EconomyC economy(context);
  economy.fDGOp = 201.5;
  economy.fCURp = 9.85;
  economy.fCPI = 101.25;
  economy.fRSp = 529.1;
  economy.dQuarterTotal = -7.5;
  economy.ffGrowth = 1;
  // 300 does not fit in one byte and -2 needs the sign, so these values prove both the width and
  // the signedness of the counters.
  economy.iTrendMonths = 300;
  economy.iGrowthMonths = -2;
  economy.iDeclineMonths = 11;
  BinaryWriter out;
  SaveSaved(out, economy);
  const std::vector<std::uint8_t>& bytes = out.Data();
  EXPECT_EQ(ReaderAt(bytes, 8).F64(), 201.5);
  EXPECT_EQ(ReaderAt(bytes, 40).F64(), 9.85);
  EXPECT_EQ(ReaderAt(bytes, 64).F64(), 101.25);
  EXPECT_EQ(ReaderAt(bytes, 88).F64(), 529.1);
  EXPECT_EQ(ReaderAt(bytes, 104).F64(), -7.5);
  EXPECT_EQ(ReaderAt(bytes, 112).U8(), 1);
  EXPECT_EQ(ReaderAt(bytes, 113).I16(), 300);
  EXPECT_EQ(ReaderAt(bytes, 115).I16(), -2);
  EXPECT_EQ(ReaderAt(bytes, 117).I16(), 11);
}

}  // namespace
