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

bool BankerC::RequestBorrow(double amount, double monthlyIncome, double& cash, const DateC& today,
                            GameContext& context) {
  if (!(amount > 0)) {
    context.host.ShowInformation(kEnterAmountToBorrow, kBankCaption);
    return false;
  }
  const bool lent = Loan.Borrow(amount, monthlyIncome, cash, today, context.host);
  Refresh(today, context);
  return lent;
}

void BankerC::RequestPayback(double amount, double& cash, const DateC& today, GameContext& context) {
  if (Loan.dLoanTtl == 0) {
    context.host.ShowInformation("You don't owe anything!", kBankCaption);
    return;
  }
  if (!(amount > 0)) {
    context.host.ShowInformation("Enter an amount to payback!", kBankCaption);
    return;
  }
  Loan.MakePayment(amount, today, cash, context.host);
  Refresh(today, context);
}
