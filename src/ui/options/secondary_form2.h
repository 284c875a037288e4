#pragma once
// The closing-out and exercise window of one option position: a closing
// sale of bought options, a closing purchase of written ones, or the
// exercise of bought calls or puts, with the Quick Analysis of the result.
// The order goes into the position's own record, found by its serial.
#include <cstdint>

#include "ui/options/option_order_form.h"

class GameState;
class HostInterface;
class TradeRecordC;

class TSecondaryForm2 : public TOptionOrderForm {
  Q_OBJECT
 public:
  // action: tkClosingSale, tkClosingPurchase, tkExerciseCall or tkExercisePut.
  TSecondaryForm2(WindowServices& services, HostInterface& host, GameState& state, const TradeRecordC& position,
                  std::uint8_t action, const UnderlyingWindows& underlying);

  // The commission of the latest Quick Analysis, which the order takes.
  double OrderCommission() const { return commission_; }

 protected:
  void Recompute() override;
  void QuantityExit() override;
  void PremiumExit() override;
  void ActionButtonClick() override;

 private:
  // The position while it is held; none once it is gone.
  const TradeRecordC* Position() const;

  HostInterface& host_;
  GameState& state_;
  std::uint64_t serial_;
  std::uint8_t action_;
  std::int32_t openingQuantity_;
  double commission_ = 0.0;
};
