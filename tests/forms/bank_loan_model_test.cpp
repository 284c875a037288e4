// The Bank Loan model: the loan it books once the window has opened, and
// what a refused button leaves behind.
#include <gtest/gtest.h>

#include "forms/bank_loan_model.h"
#include "game/game_session.h"
#include "support/recording_host.h"

namespace {
// At this time of day the first reseeded draw offers R1 8.125 %.
constexpr ClockTime kOffersMore{9, 0, 0, 0};

struct BankLoanModelTest : ::testing::Test {
  BankLoanModelTest() { host.now = kOffersMore; }
  RecordingHost host;
  GameSession session{host};
  LoanC& Loan() { return session.State().Bank->Loan; }
  double& Cash() { return session.State().PersonalInfo->dAvailCash; }
};
}  // namespace

TEST_F(BankLoanModelTest, ALoanTakenAfterTheOpeningRefreshRunsOnTheOfferedTerms) {
  BankLoanModel model(session);
  model.RefreshLoan();
  EXPECT_GE(Loan().dNewIntRate, 8.0);
  ASSERT_TRUE(model.Borrow().bDone);
  EXPECT_EQ(Loan().dLoanPrin, 1000.0);
  EXPECT_GE(Loan().dIntRate, 8.0);
  EXPECT_EQ(Loan().dRepayPerMos, 5.0);
}

TEST_F(BankLoanModelTest, ARefusedPaymentRefreshesTheOfferedTermsButLeavesTheAccount) {
  BankLoanModel model(session);
  model.RefreshLoan();
  ASSERT_TRUE(model.TypeAndLeave(model.Amount(), "2000"));
  ASSERT_TRUE(model.Borrow().bDone);
  Cash() = 500;
  Loan().dNewIntRate = 29;  // a stale offer the refresh draws anew
  const LoanC before = Loan();
  const ActionResult result = model.Payback();
  EXPECT_FALSE(result.bDone);
  EXPECT_EQ(result.sMessage, "You don't have enough available cash\nto make a payment of that amount.");
  EXPECT_LE(Loan().dNewIntRate, 8.25);
  EXPECT_EQ(Loan().dLoanPrin, before.dLoanPrin);
  EXPECT_EQ(Loan().dLoanInt, before.dLoanInt);
  EXPECT_EQ(Loan().dIntRate, before.dIntRate);
  EXPECT_EQ(Cash(), 500.0);
}

TEST_F(BankLoanModelTest, AnAmountOfNothingIsRefusedWithoutARefresh) {
  BankLoanModel model(session);
  model.RefreshLoan();
  Loan().dNewIntRate = 29;
  model.Edit(model.Amount(), "0");
  EXPECT_EQ(model.Borrow().sMessage, "Enter an amount to borrow!");
  EXPECT_EQ(model.Payback().sMessage, "You don't owe anything!");
  EXPECT_EQ(Loan().dNewIntRate, 29.0);
  // An emptied field, not left, is no number.
  model.Edit(model.Amount(), "");
  const ActionResult empty = model.Borrow();
  EXPECT_EQ(host.errors, std::vector<std::string>{empty.sMessage});
  EXPECT_EQ(Loan().dLoanPrin, 0.0);
}

// The opening "1000.00" holds a point the key filter would not type: the
// player's keys still delete from it and type over part of it.
TEST_F(BankLoanModelTest, TheOpeningAmountGivesWayToThePlayersKeys) {
  BankLoanModel model(session);
  EXPECT_TRUE(model.Edit(model.Amount(), "1000.0"));
  EXPECT_TRUE(model.Edit(model.Amount(), "1000.3"));
  EXPECT_FALSE(model.Edit(model.Amount(), "1000.3."));
  EXPECT_EQ(model.Amount().Text(), "1000.3");
  for (const char* shorter : {"1000.", "1000", ""}) EXPECT_TRUE(model.Edit(model.Amount(), shorter)) << shorter;
  ASSERT_TRUE(model.Edit(model.Amount(), "2"));
  ASSERT_TRUE(model.Edit(model.Amount(), "25"));
  model.Leave(model.Amount());
  ASSERT_TRUE(model.Borrow().bDone);
  EXPECT_EQ(Loan().dLoanPrin, 25.0);
}
