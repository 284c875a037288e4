#pragma once
// The Bank Loan window's model: the amount to borrow or pay back, and the
// Borrow and Payback buttons on the game's loan account. Each button brings
// the account up to today and draws the offered terms anew afterwards,
// refused or not, unless the amount itself (or a debt of nothing) is
// refused first.
#include <optional>
#include <string>

#include "forms/form_model.h"

class GameSession;

class BankLoanModel : public FormModel {
 public:
  // The amount field opens with "1000.00"; nothing in the game changes
  // until RefreshLoan.
  explicit BankLoanModel(GameSession& session);

  EntryField& Amount() { return *amount_; }

  // Brings the account up to today and works out the terms on offer: as
  // the window opens, and after each trading day while it is open.
  void RefreshLoan();
  // The buttons. Done when the bank lent or took the payment; refused with
  // the bank's message, shown to the player, or not done and not refused
  // when the player declined to borrow the most that is left.
  ActionResult Borrow();
  ActionResult Payback();

 private:
  // The amount as a number, or the conversion message (shown as an error).
  std::optional<double> ReadAmount(std::string& error);

  GameSession& session_;
  EntryField* amount_;
};
