/*
 * Passes the player's loan requests and the calendar's steps to the loan, setting new loan and
 * repayment rates after each one that gets past the checks.
 */
#include "bank/banker.h"

#include "core/game_context.h"
#include "core/host.h"

void BankerC::CloseMonth(double& cash, const DateC& today, GameContext& context) {
  Loan.MonthlyRepayment(today, cash);
  Loan.NewLoanRate(context);
  Loan.NewRepayRate();
}

void BankerC::Refresh(const DateC& today, GameContext& context) {
  Loan.AccrueInterest(today);
  Loan.NewLoanRate(context);
  Loan.NewRepayRate();
}

BankResult BankerC::RequestBorrow(double amount, double monthlyIncome, double& cash, const DateC& today,
                                  GameContext& context) {
  // Written as a negation so that NaN is refused along with zero and negative amounts.
  if (!(amount > 0)) return RefuseWith(context.host, kEnterAmountToBorrow, kBankCaption);
  BankResult result = Loan.Borrow(amount, monthlyIncome, cash, today, context.host);
  // Runs whatever Borrow answered, so a refusal there still accrues interest and renews the rates.
  Refresh(today, context);
  return result;
}

BankResult BankerC::RequestPayback(double amount, double& cash, const DateC& today, GameContext& context) {
  // Checked before the amount, so a player without debt gets this message whatever was entered.
  if (Loan.dLoanTtl == 0) return RefuseWith(context.host, "You don't owe anything!", kBankCaption);
  if (!(amount > 0)) return RefuseWith(context.host, "Enter an amount to payback!", kBankCaption);
  BankResult result = Loan.MakePayment(amount, today, cash, context.host);
  Refresh(today, context);
  return result;
}
