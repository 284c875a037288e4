/*
 * Checks how the player's money, experience, confidence and stress change through months, trades,
 * year ends and edits of the income, and how the record is saved. Monthly updates take income,
 * expenses and tax and then judge the player; recorded trades feed the counts and gains that those
 * judgements and the yearly tax rely on. The tax rates come from a GovernmentC passed to the
 * updates. Nothing here draws random numbers, so no clock is needed.
 */
#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/number_text.h"
#include "core/saved_io.h"
#include "economy/government.h"
#include "economy/personal_info.h"
#include "support/record_bytes.h"

namespace {

class PersonalInfoTest : public ::testing::Test {
 protected:
  PersonalInfoC player;
  GovernmentC government;
};

// A new player has 10000 in cash, an income of 2500 and expenses of 1500. The tax is 2500 x 30 % /
// 12 = 62.5, so cash becomes 10000 + 2500 - 1500 - 62.5 = 10937.5. The total income starts at 3000
// and gains the 2500.
TEST_F(PersonalInfoTest, WorkedMonthAtThirtyPercent) {
  government.dTaxGrossInc = 30;
  player.MonthlyUpdate(0, government);
  EXPECT_DOUBLE_EQ(player.dAvailCash, 10937.5);
  EXPECT_DOUBLE_EQ(player.dGameGrossInc, 5500);
  EXPECT_DOUBLE_EQ(player.dIncTaxPaid, 62.5);
}

// Tax is due on the income before expenses: 1000 x 12 % / 12 = 10 a month although the month ends
// with a loss. The paid tax adds up to 20 over the two months.
TEST_F(PersonalInfoTest, ExpensesAboveIncomeLowerTheCashEveryMonth) {
  government.dTaxGrossInc = 12;
  player.dMosInc = 1000;
  player.dMosExp = 1500;
  player.MonthlyUpdate(0, government);
  player.MonthlyUpdate(0, government);
  EXPECT_DOUBLE_EQ(player.dAvailCash, 10000 - 2 * (500 + 10));
  EXPECT_DOUBLE_EQ(player.dIncTaxPaid, 20);
}

// 25 + 25 is exactly 50 and changes nothing, while 30 + 21 = 51 raises the experience. Clearing
// the counts afterwards does not lower it again.
TEST_F(PersonalInfoTest, ExperienceNeedsMoreThanFiftyTradesAndNeverFalls) {
  player.iProfitableTrades = 25;
  player.iLosingTrades = 25;
  player.MonthlyUpdate(0, government);
  EXPECT_EQ(player.enInvExp, kAverage);
  player.iLosingTrades = 21;
  player.iProfitableTrades = 30;
  player.MonthlyUpdate(0, government);
  EXPECT_EQ(player.enInvExp, kAboveAverage);
  player.iLosingTrades = 0;
  player.iProfitableTrades = 0;
  player.MonthlyUpdate(0, government);
  EXPECT_EQ(player.enInvExp, kAboveAverage);
}

TEST_F(PersonalInfoTest, ConfidenceAndStressFromTradesGainsAndYears) {
  struct Case {
    int losing, profitable;
    double yearGains;
    int years;
    std::uint8_t confidence, stress;
  };
  // Confidence is judged first and stress follows from it and the years. More losses than profits
  // gives below average unless the year's gains are positive, and gains above 25000 outweigh the
  // losses. High stress needs below average confidence and ten years; low stress needs above
  // average confidence and five.
  const Case cases[] = {
      {3, 1, 30000, 5, kAboveAverage, kStressLow},  // mostly losses, but big gains
      {3, 1, 25000, 5, kAverage, kStressAverage},   // 25000 is not above 25000
      {3, 1, 0, 10, kBelowAverage, kStressHigh},
      {3, 1, -10, 9, kBelowAverage, kStressAverage},  // high stress only from year 10
      {1, 1, 0.5, 5, kAboveAverage, kStressLow},
      {1, 1, 0.5, 4, kAboveAverage, kStressAverage},  // low stress only from year 5
      {0, 2, 0, 20, kAverage, kStressAverage},
  };
  for (const Case& c : cases) {
    // A new player for each case keeps the result of one judgement out of the next.
    PersonalInfoC p;
    p.iLosingTrades = static_cast<std::int16_t>(c.losing);
    p.iProfitableTrades = static_cast<std::int16_t>(c.profitable);
    p.dYearCapGains = c.yearGains;
    p.UpdateStress(c.years);
    EXPECT_EQ(p.enInvConf, c.confidence) << c.losing << "/" << c.profitable << " " << c.yearGains;
    EXPECT_EQ(p.enStressLevel, c.stress) << c.losing << "/" << c.profitable << " " << c.years;
  }
}

// The first argument of the monthly update is passed on as the years played. Confidence is the
// same in both calls, so going from 4 years to 5 is what lowers the stress.
TEST_F(PersonalInfoTest, MonthlyUpdateJudgesStressByTheYearsPlayed) {
  player.RecordTradeResult(100);
  player.MonthlyUpdate(4, government);
  EXPECT_EQ(player.enInvConf, kAboveAverage);
  EXPECT_EQ(player.enStressLevel, kStressAverage);
  player.MonthlyUpdate(5, government);
  EXPECT_EQ(player.enStressLevel, kStressLow);
}

// A result of exactly 0 has a count of its own and belongs neither to the profits nor to the
// losses. The others add their signed amount to the year and to the whole game: 750.5 - 250.25 =
// 500.25.
TEST_F(PersonalInfoTest, TradeResultsCountAndAddToBothGainTotals) {
  player.RecordTradeResult(0);
  EXPECT_EQ(player.iBreakEvenTrades, 1);
  EXPECT_EQ(player.iProfitableTrades, 0);
  EXPECT_EQ(player.iLosingTrades, 0);
  EXPECT_DOUBLE_EQ(player.dCapGains, 0);
  player.RecordTradeResult(750.5);
  player.RecordTradeResult(-250.25);
  EXPECT_EQ(player.iProfitableTrades, 1);
  EXPECT_EQ(player.iLosingTrades, 1);
  EXPECT_DOUBLE_EQ(player.dYearCapGains, 500.25);
  EXPECT_DOUBLE_EQ(player.dCapGains, 500.25);
}

// A loss costs no tax, but it is not carried into the next year either: the following gain of 1000
// is taxed in full, 20 % or 200. The year's total restarts at 0, while the total of the game keeps
// both results.
TEST_F(PersonalInfoTest, YearEndTaxesGainsNotLossesAndStartsAgainAtZero) {
  player.RecordTradeResult(-5000);
  government.dTaxCapGain = 20;
  player.YearlyUpdate(government);
  EXPECT_DOUBLE_EQ(player.dAvailCash, 10000);
  EXPECT_DOUBLE_EQ(player.dYearCapGains, 0);
  EXPECT_DOUBLE_EQ(player.dCapGains, -5000);

  player.RecordTradeResult(1000);
  player.YearlyUpdate(government);
  EXPECT_DOUBLE_EQ(player.dAvailCash, 9800);
  EXPECT_DOUBLE_EQ(player.dYearCapGains, 0);
  EXPECT_DOUBLE_EQ(player.dCapGains, -4000);
}

// The raise is cut to 2500 x 1.2 = 3000. The line breaks are part of the expected text.
const char* const kRaiseMessage4000 =
    "$4000 per month, huh?! That's quite an\n"
    "increase. How about a 20% increase for now.\n"
    "Your monthly income will be set to $3000";

// Takes the typed amount as text, since the message quotes what was entered and not the income
// that is granted.
std::string MaximumMessage(const std::string& typed) {
  return "$" + typed +
         " per month, huh?! Sure. Right.\n"
         "Maximum monthly income is $20000!\n"
         "You're monthly income will be set to that\n"
         "amount. (Unless, of course, you know the\n"
         "undocumented hotkey to get more.)";
}

TEST_F(PersonalInfoTest, IncomeRaisesAreCappedAtTwentyPercentOrTheMaximum) {
  struct Case {
    double opening, typed;
    double income;
    std::string message;
  };
  // A raise to exactly 3000 is allowed without a message. From 18000, 21000 is within 20 % (21600)
  // but above the maximum; from 17000, 25000 breaks both limits, and the maximum decides the
  // income and the message. Lowering the income is not limited.
  const Case cases[] = {
      {2500, 4000, 3000, kRaiseMessage4000},
      {2500, 3000, 3000, ""},
      {2000, 19000, 19000, ""},  // the 20 % rule needs 2500 at opening
      {18000, 21000, 20000, MaximumMessage("21000")},
      {17000, 25000, 20000, MaximumMessage("25000")},
      {5000, 1000, 1000, ""},
  };
  for (const Case& c : cases) {
    PersonalInfoC p;
    p.dMosInc = c.opening;
    const IncomeChange change = p.ApplyIncomeChange(c.opening, c.typed, IntToText(static_cast<long long>(c.typed)));
    EXPECT_DOUBLE_EQ(change.dIncome, c.income) << c.opening << " -> " << c.typed;
    // The granted income is both returned and stored in the player, so the caller need not assign
    // it.
    EXPECT_DOUBLE_EQ(p.dMosInc, c.income);
    EXPECT_EQ(change.sMessage, c.message);
  }
}

// 2777 x 1.2 = 3332.4, and the fraction is dropped. The message keeps the leading zeros of the
// typed text, which shows that it is not rebuilt from the number.
TEST_F(PersonalInfoTest, CappedRaiseTakesTheWholeDollarsAndQuotesTheTypedText) {
  player.dMosInc = 2777;
  const IncomeChange change = player.ApplyIncomeChange(2777, 9000, "009000");
  EXPECT_DOUBLE_EQ(change.dIncome, 3332);  // 3332.4
  EXPECT_EQ(change.sMessage.rfind("$009000 per month", 0), 0u);
  EXPECT_NE(change.sMessage.find("set to $3332"), std::string::npos);
}

TEST_F(PersonalInfoTest, SaveAndLoadIn107BytesWithoutTheMaximumIncome) {
  // Longer than the name field, so that saving has to cut it to 31 characters.
  player.sName = std::string(40, 'n');
  player.enStressTol = kStressHigh;
  player.bAdeqIns = 1;
  player.dMosInc = 4100;
  player.dAvailCash = -250.5;
  player.dDivInc = 3;
  player.dMaxMosInc = 99999;
  player.iBreakEvenTrades = -2;
  player.enInvConf = kBelowAverage;
  BinaryWriter out;
  SaveSaved(out, player);
  ASSERT_EQ(out.Data().size(), kPersonalInfoRecordSize);

  PersonalInfoC loaded;
  BinaryReader in(out.Data());
  LoadSaved(in, loaded);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(loaded.sName, std::string(31, 'n'));
  EXPECT_EQ(loaded.enStressTol, kStressHigh);
  EXPECT_DOUBLE_EQ(loaded.dAvailCash, -250.5);
  // The maximum income is left out of the record; the 99999 set before saving is gone, and the
  // loaded player has the standard 20000.
  EXPECT_DOUBLE_EQ(loaded.dMaxMosInc, 20000);
  EXPECT_EQ(loaded.iBreakEvenTrades, -2);
  EXPECT_EQ(loaded.enInvConf, kBelowAverage);
  BinaryWriter again;
  SaveSaved(again, loaded);
  EXPECT_EQ(again.Data(), out.Data());
}

TEST(JudgementTextTest, NamesTheThreeJudgements) {
  EXPECT_STREQ(JudgementText(kBelowAverage), "Below average");
  EXPECT_STREQ(JudgementText(kAverage), "Average");
  EXPECT_STREQ(JudgementText(kAboveAverage), "Above average");
}

// The argument is a tolerance, not a stress level, though both use the same constants: high
// tolerance reads as a below average level.
TEST(StressLevelTextTest, RunsOppositeToTheTolerance) {
  EXPECT_STREQ(StressLevelTextForTolerance(kStressHigh), "Below average");
  EXPECT_STREQ(StressLevelTextForTolerance(kStressAverage), "Average");
  EXPECT_STREQ(StressLevelTextForTolerance(kStressLow), "Above average");
}

TEST_F(PersonalInfoTest, RecordPutsEachFieldAtItsOffset) {
  player.sName = "Ann";
  player.enStressTol = kStressHigh;
  player.bAdeqIns = 1;
  player.dMosInc = 2600;
  player.dMosExp = 1400;
  player.dGameGrossInc = 5600;
  player.dAvailCash = 9000.5;
  player.dCapGains = -40;
  player.dYearCapGains = 60;
  player.dIncTaxPaid = 32.5;
  player.dDivInc = 0;
  player.enInvExp = kAboveAverage;
  player.enInvConf = kBelowAverage;
  player.enStressLevel = kStressLow;
  player.iLosingTrades = 4;
  player.iProfitableTrades = 7;
  player.iBreakEvenTrades = 2;
  BinaryWriter out;
  SaveSaved(out, player);
  const std::vector<std::uint8_t>& bytes = out.Data();
  // The name takes 32 bytes for at most 31 characters, which puts the next field at 32.
  EXPECT_EQ(ReaderAt(bytes, 0).Text(31), "Ann");
  EXPECT_EQ(ReaderAt(bytes, 32).U8(), kStressHigh);
  EXPECT_EQ(ReaderAt(bytes, 33).U8(), 1);
  // This list has to follow the order of the fields in the record. Eight doubles from byte 34 end
  // at 34 + 64 = 98, where the three judgement bytes begin.
  const double doubles[] = {2600, 1400, 5600, 9000.5, -40, 60, 32.5, 0};
  for (std::size_t i = 0; i < std::size(doubles); ++i) {
    EXPECT_EQ(ReaderAt(bytes, 34 + 8 * i).F64(), doubles[i]) << i;
  }
  EXPECT_EQ(ReaderAt(bytes, 98).U8(), kAboveAverage);
  EXPECT_EQ(ReaderAt(bytes, 99).U8(), kBelowAverage);
  EXPECT_EQ(ReaderAt(bytes, 100).U8(), kStressLow);
  // The three trade counts take two bytes each and close the record at 105 + 2 = 107.
  EXPECT_EQ(ReaderAt(bytes, 101).I16(), 4);
  EXPECT_EQ(ReaderAt(bytes, 103).I16(), 7);
  EXPECT_EQ(ReaderAt(bytes, 105).I16(), 2);
}

}  // namespace
