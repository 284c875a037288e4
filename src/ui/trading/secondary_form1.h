#pragma once
// The sell window: shows and drives the sell model of a stock position the
// player holds, with the quick analysis of what the sale would yield.
#include <cstdint>

#include "forms/sell_stock_model.h"
#include "ui/trading/order_form.h"

class TSecondaryForm1 : public TOrderForm {
  Q_OBJECT
 public:
  // The position as it is when the window opens; the order finds it again
  // by its serial.
  TSecondaryForm1(WindowServices& services, GameSession& session, const TradeRecordC& position, const CompanyC& company,
                  std::function<void()> openStatement);

  std::uint64_t PositionSerial() const { return Model().PositionSerial(); }
  std::int32_t AvailableQuantity() const { return Model().Availability().liAvailable; }

 protected:
  void ShowAnalysis() override;
  ActionResult Act() override;

 private:
  SellStockModel& Model() const { return static_cast<SellStockModel&>(OrderModel()); }
  QLineEdit* sPurchPriceEdit_;
  QLineEdit* sPurchCommEdit_;
  QLineEdit* sSalePriceEdit_;
  QLineEdit* sSaleCommEdit_;
  QLineEdit* sNetProfitEdit_;
  QLabel* Label10_;
  QLabel* Label11_;
};
