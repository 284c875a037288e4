/*
 * Checks the monthly deficit and policy draw, the yearly rise of the tax rates, the tax formulas
 * and the saved record of GovernmentC. The monthly step adds its deficit to both the year's
 * balance and the debt; the yearly step moves the balance to the previous year and raises the
 * rates at a pace set by the policy. The tests fix the clock to fix the draws, and build on the
 * starting values of a new object.
 */
#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/game_context.h"
#include "core/saved_io.h"
#include "economy/government.h"
#include "support/record_bytes.h"
#include "support/recording_host.h"

namespace {

class GovernmentTest : public ::testing::Test {
 protected:
  RecordingHost host;
  GameContext context{host};
  GovernmentC government;
};

// Both reseeds of a month fall in one hundredth: the policy takes the draw
// after the deficit's.
TEST_F(GovernmentTest, MonthlyDeficitAndPolicyFromOneClock) {
  // The deficit here is 2.5: the balance goes from 12.5 to 15 and the debt from 275 to 277.5. The
  // next month adds 1.25 to both.
  host.now = {10, 30, 15, 2};  // Random(1000) 598, then Random(2) 1
  government.MonthlyUpdate(context);
  EXPECT_DOUBLE_EQ(government.dBudBal, 15.0);
  EXPECT_DOUBLE_EQ(government.dNatDebt, 277.5);
  EXPECT_EQ(government.CentBkPolicy, kPolicyLoose);

  // The clock must change, or the second month would continue the first month's sequence.
  host.now = {9, 0, 23, 80};  // Random(1000) 4, then Random(2) 0
  government.MonthlyUpdate(context);
  EXPECT_DOUBLE_EQ(government.dBudBal, 16.25);
  EXPECT_DOUBLE_EQ(government.dNatDebt, 278.75);
  EXPECT_EQ(government.CentBkPolicy, kPolicyTight);
  EXPECT_STREQ(PolicyText(government.CentBkPolicy), "Tight");
  EXPECT_STREQ(PolicyText(kPolicyLoose), "Loose");
}

TEST_F(GovernmentTest, YearlyTaxRatesClimbToTheirCapsAndBudgetYearCloses) {
  government.YearlyUpdate(context);  // loose: half a point
  EXPECT_DOUBLE_EQ(government.dTaxGrossInc, 15.5);
  EXPECT_DOUBLE_EQ(government.dTaxCapGain, 20.5);
  EXPECT_DOUBLE_EQ(government.dTaxDivInc, 10.5);
  EXPECT_DOUBLE_EQ(government.dPrevYrBudBal, 12.5);
  EXPECT_DOUBLE_EQ(government.dBudBal, 0.0);

  government.CentBkPolicy = kPolicyTight;
  // The tight policy adds a whole point, so 15.5 becomes 16.5.
  government.YearlyUpdate(context);
  EXPECT_DOUBLE_EQ(government.dTaxGrossInc, 16.5);
  // At a point a year 16.5 would reach 41.5, so all three rates run into their caps. At half a
  // point it would stop at 29 and the cap would go untested.
  for (int year = 0; year < 25; ++year) government.YearlyUpdate(context);
  EXPECT_DOUBLE_EQ(government.dTaxGrossInc, 35.0);
  EXPECT_DOUBLE_EQ(government.dTaxCapGain, 40.0);
  EXPECT_DOUBLE_EQ(government.dTaxDivInc, 30.0);
  // No month was played between these year ends, so the last balance closed was already 0.
  EXPECT_DOUBLE_EQ(government.dPrevYrBudBal, 0.0);

  // The yearly step reseeds, so whatever follows draws from the clock.
  GameRandom fromClock;
  // An equal seed shows more than the reseed: YearlyUpdate leaves no draw taken after it.
  fromClock.Reseed(host.now);
  EXPECT_EQ(context.random.S, fromClock.S);
}

// The income rate is yearly but the income is a month's: 2500 x 30 % / 12 = 62.5. Gains are taxed
// at the full rate, 20 % on a new object. Results go up to the next twentieth.
TEST_F(GovernmentTest, TaxesAreRoundedUpAndNothingOnLosses) {
  government.dTaxGrossInc = 30;
  EXPECT_DOUBLE_EQ(government.IncomeTax(2500), 62.5);
  EXPECT_DOUBLE_EQ(government.IncomeTax(1000), 25.0);
  EXPECT_DOUBLE_EQ(government.IncomeTax(1001), 25.05);  // 25.025 up
  EXPECT_DOUBLE_EQ(government.IncomeTax(-100), 0.0);
  EXPECT_DOUBLE_EQ(government.CapitalGainsTax(1000.1), 200.05);  // 200.02 up
  EXPECT_DOUBLE_EQ(government.CapitalGainsTax(0), 0.0);
  EXPECT_DOUBLE_EQ(government.CapitalGainsTax(-5000), 0.0);
}

TEST_F(GovernmentTest, SaveAndLoadKeepEveryFieldIn49Bytes) {
  government.dTaxGrossInc = 22.5;
  government.dNatDebt = 301.25;
  government.CentBkPolicy = kPolicyTight;
  BinaryWriter out;
  SaveSaved(out, government);
  ASSERT_EQ(out.Data().size(), kGovernmentRecordSize);
  GovernmentC loaded;
  BinaryReader in(out.Data());
  LoadSaved(in, loaded);
  ASSERT_TRUE(in.Ok());
  EXPECT_DOUBLE_EQ(loaded.dTaxGrossInc, 22.5);
  EXPECT_DOUBLE_EQ(loaded.dNatDebt, 301.25);
  EXPECT_EQ(loaded.CentBkPolicy, kPolicyTight);
  // Saving the loaded object again also compares the fields not checked by name.
  BinaryWriter again;
  SaveSaved(again, loaded);
  EXPECT_EQ(again.Data(), out.Data());
}

// Six doubles and the policy byte make 49 bytes. The fields left unset here also pin the starting
// values: 15, 10, 12.5 and 275.
TEST_F(GovernmentTest, RecordPutsEachFieldAtItsOffset) {
  government.dTaxCapGain = 21.5;
  government.dPrevYrBudBal = -3.75;
  government.CentBkPolicy = kPolicyTight;
  BinaryWriter out;
  SaveSaved(out, government);
  const std::vector<std::uint8_t>& bytes = out.Data();
  EXPECT_EQ(ReaderAt(bytes, 0).F64(), 15.0);
  EXPECT_EQ(ReaderAt(bytes, 8).F64(), 21.5);
  EXPECT_EQ(ReaderAt(bytes, 16).F64(), 10.0);
  EXPECT_EQ(ReaderAt(bytes, 24).F64(), 12.5);
  EXPECT_EQ(ReaderAt(bytes, 32).F64(), -3.75);
  EXPECT_EQ(ReaderAt(bytes, 40).F64(), 275.0);
  EXPECT_EQ(ReaderAt(bytes, 48).U8(), kPolicyTight);
}

}  // namespace
