#pragma once
// The sell window: a sale order on a stock position the player holds, with
// the quick analysis of what the sale would yield.
#include <cstdint>

#include "trading/trade_record.h"
#include "ui/trading/order_form.h"

class TSecondaryForm1 : public TOrderForm {
  Q_OBJECT
 public:
  // The position as it is when the window opens; the order finds it again
  // by its serial.
  TSecondaryForm1(WindowServices& services, GameSession& session, const TradeRecordC& position,
                  const CompanyC& company, std::function<void()> openStatement);

  void QuickAnalysis() override;
  std::uint64_t PositionSerial() const { return serial_; }
  std::int32_t AvailableQuantity() const { return available_; }

 protected:
  OrderEntryResult PlaceOrder(const CompanyC& company) override;
  const char* CompanyGoneText() const override;

 private:
  std::uint64_t serial_;
  // The figures of the position at opening, for the analysis and the field rules.
  TradeRecordC opened_;
  std::int32_t available_;
  QLineEdit* sQuantity2_;
  QLineEdit* sPrice2_;
  QLineEdit* sPriceLimit_;
  QLineEdit* sPurchPriceEdit_;
  QLineEdit* sPurchCommEdit_;
  QLineEdit* sSalePriceEdit_;
  QLineEdit* sSaleCommEdit_;
  QLineEdit* sNetProfitEdit_;
  QLabel* Label10_;
  QLabel* Label11_;
};
