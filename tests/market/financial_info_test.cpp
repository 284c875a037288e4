/*
 * Checks a financial statement whose equity, interest, taxes and net earnings are worked out from
 * its other figures. The tests take a default statement, scale it with a result class or set
 * fields directly, and compare the outcome with amounts in steps of 0.05. Later ones cover the
 * ratios, the choice of the result class, copying and the saved record. Setting a field by hand
 * leaves the derived figures as they were until Recompute runs.
 */
#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/saved_io.h"
#include "market/financial_info.h"

namespace {

TEST(FinancialInfoTest, DefaultStatementDerivesItsFigures) {
  const FinancialInfoC s;
  const std::array<std::string, kStatementLabelCount> labels = {
      "Current assets:",    "Other assets:",       "Fixed assets:",         "Current liabilities:",
      "Other liabilities:", "Long-term debt:",     "Shareholder's equity:", "Operating revenues:",
      "Non-op revenues:",   "Operating expenses:", "Interest expenses:",    "Taxes on income:",
      "Net earnings:"};
  EXPECT_EQ(s.sLabels, labels);
  EXPECT_DOUBLE_EQ(s.dEquity, 25000);
  // (0.333 x 10000 + 14000) x 8 / 100 lies a hair above 1386.4 and is raised.
  EXPECT_DOUBLE_EQ(s.dInterestExp, 1386.45);
  // Income before tax is 6666.55; 40 % of it, 2666.62, is raised to 2666.65, and the remainder is
  // the 3999.9 of net earnings.
  EXPECT_DOUBLE_EQ(s.dIncomeTaxes, 2666.65);
  EXPECT_DOUBLE_EQ(s.dNetEarnings, 3999.9);
  EXPECT_EQ(s.liSharesOut, 1000000);
}

TEST(FinancialInfoTest, BestResultClassGrowsEveryFigure) {
  FinancialInfoC s;
  s.ApplyResultClass(4);
  EXPECT_DOUBLE_EQ(s.dCurAssets, 24000);
  EXPECT_DOUBLE_EQ(s.dOtherAssets, 6000);
  EXPECT_DOUBLE_EQ(s.dFixedAssets, 30000);
  EXPECT_DOUBLE_EQ(s.dCurLiabs, 11000);
  EXPECT_DOUBLE_EQ(s.dOtherLiabs, 1100);
  EXPECT_DOUBLE_EQ(s.dLongTermDebt, 15400.05);  // 14000 x 1.1 lies just above 15400
  EXPECT_DOUBLE_EQ(s.dOpRevenues, 47463.6);
  EXPECT_DOUBLE_EQ(s.dNonOpRevenues, 600);
  EXPECT_DOUBLE_EQ(s.dOpExpenses, 38400);
  // Assets of 60000 less debts of 27500.05, so the raised long-term debt shows up here too.
  EXPECT_DOUBLE_EQ(s.dEquity, 32499.95);
  EXPECT_DOUBLE_EQ(s.dInterestExp, 1525.05);
  EXPECT_DOUBLE_EQ(s.dIncomeTaxes, 3255.45);
  EXPECT_DOUBLE_EQ(s.dNetEarnings, 4883.1);
  // The class scales amounts only; both rates keep their values.
  EXPECT_EQ(s.dDebtIntRate, 8.0);
  EXPECT_EQ(s.dTaxRate, 40.0);
}

TEST(FinancialInfoTest, LossYearGivesATaxCreditRoundedTowardZero) {
  FinancialInfoC s;
  s.ApplyResultClass(0);
  // The loss before tax is 677.3. Raising goes upward, so a negative tax moves toward zero, and
  // the net loss is 677.3 - 270.9 = 406.4.
  EXPECT_DOUBLE_EQ(s.dIncomeTaxes, -270.9);  // from -270.92
  EXPECT_DOUBLE_EQ(s.dNetEarnings, -406.4);
}

TEST(FinancialInfoTest, PerShareFiguresAndRatios) {
  const FinancialInfoC s;
  ASSERT_TRUE(s.EarningsPerShare());
  // 3999.9 x 1000 / 1000000: statement amounts count thousands, while shares are counted singly.
  EXPECT_DOUBLE_EQ(*s.EarningsPerShare(), 3.9999);
  ASSERT_TRUE(s.PriceEarnings(40));
  EXPECT_DOUBLE_EQ(*s.PriceEarnings(40), 10.05);  // 10.00025 raised to the next 0.05
  EXPECT_DOUBLE_EQ(s.WorkingCapital(), 10000);
  EXPECT_DOUBLE_EQ(*s.WorkingCapitalRatio(), 2.0);
  EXPECT_DOUBLE_EQ(*s.BookValuePerShare(), 25.0);
  EXPECT_DOUBLE_EQ(*s.DebtEquityRatio(), 0.56);
}

TEST(FinancialInfoTest, ZeroDivisorsGiveNoValue) {
  FinancialInfoC noShares;
  noShares.liSharesOut = 0;
  EXPECT_FALSE(noShares.EarningsPerShare());
  EXPECT_FALSE(noShares.PriceEarnings(40));
  EXPECT_FALSE(noShares.BookValuePerShare());

  FinancialInfoC empty;
  empty.dCurAssets = empty.dOtherAssets = empty.dFixedAssets = 0;
  empty.dCurLiabs = empty.dOtherLiabs = empty.dLongTermDebt = 0;
  empty.dOpRevenues = empty.dNonOpRevenues = empty.dOpExpenses = 0;
  // Without this call net earnings would still be the default 3999.9 and the price/earnings ratio
  // would have a value.
  empty.Recompute();
  EXPECT_EQ(empty.dNetEarnings, 0.0);
  EXPECT_FALSE(empty.WorkingCapitalRatio());
  EXPECT_FALSE(empty.DebtEquityRatio());
  EXPECT_FALSE(empty.PriceEarnings(40));
  EXPECT_EQ(empty.WorkingCapital(), 0.0);
}

// A balance of 6 or -6 settles the class alone, whatever the economy does. In between, growth
// lifts it by one class, and as many growth months as decline months are enough for that.
TEST(FinancialInfoTest, ResultClassFromNewsAndEconomy) {
  struct Case {
    int balance;
    bool growth;
    int trend, growthMonths, declineMonths;
    int expected;
  } cases[] = {
      {6, false, 0, 0, 9, 4}, {-6, true, 9, 9, 0, 0}, {0, true, 0, 5, 5, 3},
      {5, true, 0, 4, 5, 2},  {3, false, 0, 9, 0, 2}, {-1, true, 4, 5, 5, 2},
      {-5, true, 3, 5, 5, 1}, {-3, true, 4, 4, 5, 1}, {-2, false, 9, 9, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AnnualResultClass(c.balance, c.growth, c.trend, c.growthMonths, c.declineMonths), c.expected)
        << "balance " << c.balance;
}

TEST(FinancialInfoTest, CopyTakesEveryFigureAndLabel) {
  FinancialInfoC source;
  source.sLabels[3] = "Debts due:";
  source.ApplyResultClass(3);
  source.liSharesOut = 77;
  FinancialInfoC copy;
  copy.CopyFrom(source);
  source.ApplyResultClass(0);  // the copy stays apart
  EXPECT_EQ(copy.sLabels[3], "Debts due:");
  EXPECT_DOUBLE_EQ(copy.dCurAssets, 23000);
  EXPECT_EQ(copy.liSharesOut, 77);
  EXPECT_NE(copy.dCurAssets, source.dCurAssets);
}

TEST(FinancialInfoTest, RecordRoundTripsAtItsSize) {
  FinancialInfoC s;
  s.sLabels[12] = "Bottom line:";
  s.ApplyResultClass(1);
  s.dTaxRate = 35.5;
  s.liSharesOut = 2500000;
  BinaryWriter out;
  SaveSaved(out, s);
  ASSERT_EQ(out.Data().size(), kStatementRecordSize);
  // The first double, current assets, follows the 13 labels of 32 bytes.
  BinaryReader peek(out.Data());
  peek.Skip(13 * 32);
  EXPECT_EQ(peek.F64(), s.dCurAssets);

  BinaryReader in(out.Data());
  FinancialInfoC copy;
  LoadSaved(in, copy);
  ASSERT_TRUE(in.Ok());
  BinaryWriter again;
  // Saving the loaded copy again and comparing the bytes covers the whole record, beyond the
  // fields checked singly below.
  SaveSaved(again, copy);
  EXPECT_EQ(again.Data(), out.Data());
  EXPECT_EQ(copy.sLabels[12], "Bottom line:");
  EXPECT_EQ(copy.dNetEarnings, s.dNetEarnings);
  EXPECT_EQ(copy.liSharesOut, 2500000);
}

}  // namespace
