/*
 * Fits the shared option order window to closing out or exercising a position. Open first asks for
 * a ClosingRequest and builds the window only if that holds a position. The base class owns the
 * model; this class binds the quantity, and the premium where the model has one.
 */
#include "ui/options/secondary_form2.h"

#include <QPushButton>

#include "game/game_session.h"
#include "game/option_entry.h"
#include "game/trade_record_lookup.h"
#include "ui/frame/text_convert.h"
#include "ui/options/quick_analysis_view.h"

namespace {
// Help topics: closing orders, exercise.
int ClosingHelp(const ClosingOptionModel& model) { return model.IsExercise() ? 125 : 120; }
}  // namespace

// An index position has no company, so null goes to the base, which then labels its button for the
// Composite Index.
TSecondaryForm2::TSecondaryForm2(WindowServices& services, GameSession& session, const TradeRecordC& position,
                                 std::uint8_t action, const UnderlyingWindows& underlying)
    : TSecondaryForm2(services, std::make_unique<ClosingOptionModel>(session, position, action),
                      position.bIsIndex ? nullptr : PositionCompany(session.State(), position), underlying) {}

TSecondaryForm2::TSecondaryForm2(WindowServices& services, std::unique_ptr<ClosingOptionModel> model, CompanyC* company,
                                 const UnderlyingWindows& underlying)
    : TOptionOrderForm(services, ToQt(model->Caption()), ClosingHelp(*model), underlying, company),
      model_(model.get()) {
  Adopt(std::move(model));
  HideOrderTerms();
  Bind(QuantityEdit(), model_->Quantity());
  // The model may have no premium field. There is then nothing to bind, and the entry goes along
  // with its caption.
  if (EntryField* premium = model_->Premium()) {
    Bind(PremiumEdit(), *premium);
  } else {
    HidePremium();
  }
  ActionButton()->setText(model_->IsExercise() ? QStringLiteral("Exer") : QStringLiteral("Close"));
  ShowModel();
}

TSecondaryForm2* TSecondaryForm2::Open(WindowServices& services, GameSession& session, std::uint64_t serial,
                                       bool exercise, const UnderlyingWindows& underlying) {
  const ClosingRequest request = ClosingRequestFor(session.State(), serial, exercise);
  if (!request.position) {
    services.Beep();
    services.ShowInformation(ToQt(request.refusal));
    return nullptr;
  }
  return new TSecondaryForm2(services, session, *request.position, request.action, underlying);
}

void TSecondaryForm2::ShowAnalysis() {
  // Runs at every model notice, but a new status alone leaves the count, and so the view, as it
  // was. A count going from 3 to 4 refills it.
  if (shownAnalysis_ == model_->Analyses()) return;
  shownAnalysis_ = model_->Analyses();
  Analysis()->Show(model_->Analysis());
}

ActionResult TSecondaryForm2::Act() { return model_->Place(); }
