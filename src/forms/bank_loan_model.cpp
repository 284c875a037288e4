/*
 * Connects the loan window's amount field to the bank. Borrowing and paying back read the typed
 * amount, hand it to the bank with the player's figures and today's date, and return the bank's
 * answer as an ActionResult.
 */
#include "forms/bank_loan_model.h"

#include "bank/banker.h"
#include "core/number_text.h"
#include "game/game_session.h"

namespace {
constexpr std::size_t kAmountLength = 7;
constexpr double kAmountStep = 250;

// Replaces an emptied entry with an amount that can be read as a number.
std::string AmountExit(const std::string& text) { return text.empty() ? std::string("1000") : text; }
}  // namespace

BankLoanModel::BankLoanModel(GameSession& session)
    : session_(session),
      amount_(
          &AddField("amount", EntryRule{kAmountLength, KeyFilter::WholeNumber, kAmountStep, AmountExit}, "1000.00")) {}

void BankLoanModel::RefreshLoan() {
  GameState& state = session_.State();
  state.Bank->Refresh(state.Timer->Today, session_.context);
  Changed();
}

std::optional<double> BankLoanModel::ReadAmount(std::string& error) {
  const std::optional<double> amount = TextToFloat(amount_->Text(), &error);
  // The error is shown here and also left in the caller's string, which becomes the refusal text.
  if (!amount) session_.context.host.ShowError(error);
  return amount;
}

ActionResult BankLoanModel::Borrow() {
  std::string error;
  const std::optional<double> amount = ReadAmount(error);
  if (!amount) return {false, error};
  GameState& state = session_.State();
  PersonalInfoC& player = *state.PersonalInfo;
  const BankResult result =
      state.Bank->RequestBorrow(*amount, player.dMosInc, player.dAvailCash, state.Timer->Today, session_.context);
  // Reached whether the bank agreed or refused; an unreadable amount returns earlier, before the
  // bank is asked.
  Changed();
  return {result.bDone, result.sRefusal};
}

ActionResult BankLoanModel::Payback() {
  GameState& state = session_.State();
  std::string error;
  // With nothing owed the bank says so before the amount counts at all.
  const std::optional<double> amount = state.Bank->Loan.dLoanTtl == 0 ? 0.0 : ReadAmount(error);
  // Only possible with a loan outstanding, since a zero loan supplies 0.0 without reading the
  // field.
  if (!amount) return {false, error};
  const BankResult result =
      state.Bank->RequestPayback(*amount, state.PersonalInfo->dAvailCash, state.Timer->Today, session_.context);
  Changed();
  return {result.bDone, result.sRefusal};
}
