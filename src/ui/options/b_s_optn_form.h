#pragma once
// The buy-or-sell-options window: an opening purchase or an opening sale
// (writing) of contracts in one listed series, with the Quick Analysis of
// what the order costs or brings in and what exercise would make of it.
#include "game/available_options.h"
#include "game/option_entry.h"
#include "ui/options/option_order_form.h"

class GameState;
class HostInterface;

class TB_S_OptnForm : public TOptionOrderForm {
  Q_OBJECT
 public:
  // action: tkLongOption (buy) or tkShortOption (sell/write).
  TB_S_OptnForm(WindowServices& services, HostInterface& host, GameState& state, const OptionSeriesChoice& series,
                std::uint8_t action, const UnderlyingWindows& underlying);

 protected:
  void Recompute() override;
  void QuantityExit() override;
  void PremiumExit() override;
  void LimitExit() override;
  void ActionButtonClick() override;

 private:
  TB_S_OptnForm(WindowServices& services, HostInterface& host, GameState& state, CompanyC* company,
                const OpeningOrderForm& opened, const UnderlyingWindows& underlying);
  // The form as its fields stand now.
  OpeningOrderForm ReadForm() const;

  HostInterface& host_;
  GameState& state_;
  CompanyC* company_;
  OpeningOrderForm opened_;
};
