#pragma once
// The buy window's model: a new stock buy order for one company, with the
// quick analysis of what the purchase would cost with the broker's
// schedules.
#include "forms/stock_order_model.h"

class BuyStockModel : public StockOrderModel {
 public:
  // Opens as the window does: 100 shares at the last completed day's close,
  // no margin, no limit, "AON", "GTC", analysed.
  BuyStockModel(GameSession& session, const CompanyC& company);

  EntryField& Quantity() { return *quantity_; }
  EntryField& Price() { return *price_; }
  EntryField& Margin() { return *margin_; }
  EntryField& PriceLimit() { return *priceLimit_; }
  const BuyAnalysis& Analysis() const { return analysis_; }

  // The Buy button.
  ActionResult Buy();

 protected:
  void Analyse() override;
  OrderEntryResult EnterOrder(const CompanyC& company) override;

 private:
  EntryField* quantity_;
  EntryField* price_;
  EntryField* margin_;
  EntryField* priceLimit_;
  BuyAnalysis analysis_;
};
