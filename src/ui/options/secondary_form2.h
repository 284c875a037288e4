#pragma once
// The closing-out and exercise window of one option position: a closing
// sale of bought options, a closing purchase of written ones, or the
// exercise of bought calls or puts, with the Quick Analysis of the result.
// It shows and drives a ClosingOptionModel.
#include <cstdint>

#include "forms/closing_option_model.h"
#include "ui/options/option_order_form.h"

class GameSession;
class TradeRecordC;

class TSecondaryForm2 : public TOptionOrderForm {
  Q_OBJECT
 public:
  // action: tkClosingSale, tkClosingPurchase, tkExerciseCall or tkExercisePut.
  TSecondaryForm2(WindowServices& services, GameSession& session, const TradeRecordC& position, std::uint8_t action,
                  const UnderlyingWindows& underlying);
  // What the trading account's Close Out or Exercise opens on the record
  // with the serial: the window, or none when the command is refused, with a
  // beep and the refusal in a message box.
  static TSecondaryForm2* Open(WindowServices& services, GameSession& session, std::uint64_t serial, bool exercise,
                               const UnderlyingWindows& underlying);

  ClosingOptionModel& Model() const { return *model_; }
  // The commission of the latest Quick Analysis, which the order takes.
  double OrderCommission() const { return model_->OrderCommission(); }

 protected:
  void ShowAnalysis() override;
  ActionResult Act() override;

 private:
  TSecondaryForm2(WindowServices& services, std::unique_ptr<ClosingOptionModel> model, CompanyC* company,
                  const UnderlyingWindows& underlying);

  ClosingOptionModel* model_;
  // The analysis the window shows, by the model's count.
  std::uint64_t shownAnalysis_ = 0;
};
