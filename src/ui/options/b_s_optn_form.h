#pragma once
// The buy-or-sell-options window: an opening purchase or an opening sale
// (writing) of contracts in one listed series, with the Quick Analysis of
// what the order costs or brings in and what exercise would make of it. It
// shows and drives an OpeningOptionModel.
#include "forms/opening_option_model.h"
#include "ui/options/option_order_form.h"

class GameSession;

class TB_S_OptnForm : public TOptionOrderForm {
  Q_OBJECT
 public:
  // action: tkLongOption (buy) or tkShortOption (sell/write).
  TB_S_OptnForm(WindowServices& services, GameSession& session, const OptionSeriesChoice& series, std::uint8_t action,
                const UnderlyingWindows& underlying);

  OpeningOptionModel& Model() const { return *model_; }

 protected:
  void ShowAnalysis() override;
  ActionResult Act() override;

 private:
  TB_S_OptnForm(WindowServices& services, std::unique_ptr<OpeningOptionModel> model,
                const UnderlyingWindows& underlying);

  OpeningOptionModel* model_;
  // The analysis the window shows, by the model's count.
  std::uint64_t shownAnalysis_ = 0;
};
