/*
 * Fits the shared option order window to an opening order and its model. The base class owns the
 * model, while this class keeps a plain pointer to it for binding and placing. ShowAnalysis
 * redraws only when the model's count of analyses has moved.
 */
#include "ui/options/b_s_optn_form.h"

#include <QPushButton>

#include "ui/frame/text_convert.h"
#include "ui/options/quick_analysis_view.h"

namespace {
// Help topics: equity buy, equity sell, index buy, index sell.
int OpeningHelp(const OpeningOptionModel& model) {
  // Added to the base topic: selling gives 105 for equity and 115 for the index.
  const int sell = model.Action() == tkShortOption ? 5 : 0;
  return (model.IsIndex() ? 110 : 100) + sell;
}
}  // namespace

TB_S_OptnForm::TB_S_OptnForm(WindowServices& services, GameSession& session, const OptionSeriesChoice& series,
                             std::uint8_t action, const UnderlyingWindows& underlying)
    : TB_S_OptnForm(services, std::make_unique<OpeningOptionModel>(session, series, action), underlying) {}

TB_S_OptnForm::TB_S_OptnForm(WindowServices& services, std::unique_ptr<OpeningOptionModel> model,
                             const UnderlyingWindows& underlying)
    : TOptionOrderForm(services, ToQt(model->Caption()), OpeningHelp(*model), underlying, model->Company()),
      model_(model.get()) {
  // model is empty after this move, so the base arguments and model_ were taken from it earlier.
  Adopt(std::move(model));
  Bind(QuantityEdit(), model_->Quantity());
  Bind(PremiumEdit(), model_->Premium());
  Bind(LimitEdit(), model_->PriceLimit());
  Bind(FillGroup(), *model_->FindChoice("fill"));
  Bind(TimeGroup(), *model_->FindChoice("time"));
  ActionButton()->setText(model_->Action() == tkShortOption ? QStringLiteral("Sell") : QStringLiteral("Buy"));
  ShowModel();
}

void TB_S_OptnForm::ShowAnalysis() {
  if (shownAnalysis_ == model_->Analyses()) return;
  shownAnalysis_ = model_->Analyses();
  Analysis()->Show(model_->Analysis());
}

ActionResult TB_S_OptnForm::Act() { return model_->Place(); }
