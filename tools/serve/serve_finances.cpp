#include "forms/bank_loan_model.h"
#include "forms/personal_info_model.h"
#include "forms/preferences_model.h"
#include "serve_answers.h"
#include "serve_form.h"
#include "serve_host.h"
#include "serve_requests.h"

namespace {

// Each bank request opens the Bank Loan window, whose opening refresh
// brings the account up to today and draws the offered terms, and presses
// one of its buttons. The request's fields are checked and typed first: a
// request refused for its fields leaves the game as it was.
template <class Press>
ActionResult BankRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w, Press press) {
  BankLoanModel model(game.session);
  fields.AllowOnly(FormRequestNames(model, {}));
  FillForm(model, fields);
  model.RefreshLoan();
  ActionResult result = press(model);
  if (!result.sMessage.empty()) throw ProtocolError(result.sMessage);
  BankAnswer(w, game.State());
  return result;
}

// The window's OK: a refusal is the model's message.
void PressOk(const ActionResult& result) {
  if (!result.bDone) throw ProtocolError(result.sMessage);
}

}  // namespace

void BorrowRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  const ActionResult result = BankRequest(game, fields, w, [](BankLoanModel& model) { return model.Borrow(); });
  // Not lent, and not refused: the bank's offer to lend the most that is left was declined.
  w.Flag("lent", result.bDone);
}

void PaybackRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  BankRequest(game, fields, w, [](BankLoanModel& model) { return model.Payback(); });
}

void SetPrefsRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  PreferencesModel model(game.session);
  fields.AllowOnly(FormRequestNames(model, {}));
  FillForm(model, fields, {"soundEffects", "visualEffects"});
  PressOk(model.Ok());
  PrefsAnswer(w, game.State());
}

void SetPersonalRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  PersonalInfoModel model(game.session);
  fields.AllowOnly(FormRequestNames(model, {}));
  FillForm(model, fields, {"adequateInsurance"});
  PressOk(model.Ok());
  PersonalAnswer(w, game.State());
}
