#pragma once
// The bank: one loan account, its monthly close, and the requests of the
// Bank Loan window's buttons.
#include "bank/loan.h"
#include "core/saved_fields.h"

class BankerC {
 public:
  LoanC Loan;

  // The month's end: the repayment, then fresh terms for a new loan.
  void CloseMonth(double& cash, const DateC& today, GameContext& context);
  // Brings the account up to today and works out the terms on offer, as the
  // Bank Loan window does whenever it shows the account.
  void Refresh(const DateC& today, GameContext& context);
  // The Borrow button: an amount of 0 or less is refused with a message;
  // otherwise the loan's Borrow, then Refresh, whether the loan lent or
  // refused. Done when anything was lent.
  BankResult RequestBorrow(double amount, double monthlyIncome, double& cash, const DateC& today, GameContext& context);
  // The Payback button: refused with a message when nothing is owed or the
  // amount is 0 or less; otherwise the loan's MakePayment, then Refresh,
  // whether the loan took the payment or refused it.
  BankResult RequestPayback(double amount, double& cash, const DateC& today, GameContext& context);

  static constexpr auto SavedFields() { return SavedTable("BankerC", SavedRecord("Loan", &BankerC::Loan)); }
};
static_assert(SavedRecordSize<BankerC>() == kLoanRecordSize);
