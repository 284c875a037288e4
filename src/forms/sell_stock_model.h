#pragma once
// The sell window's model: a sale order on a stock position the player
// holds, with the quick analysis of what the sale would yield.
#include <cstdint>

#include "forms/stock_order_model.h"
#include "trading/trade_record.h"

class SellStockModel : public StockOrderModel {
 public:
  // Opens on the position as it is now: the whole of the shares not yet on
  // order to be sold, at the last completed day's close, no limit, "AON",
  // "GTC", analysed. The order finds the position again by its serial.
  SellStockModel(GameSession& session, const TradeRecordC& position, const CompanyC& company);

  EntryField& Quantity() { return *quantity_; }
  EntryField& Price() { return *price_; }
  EntryField& PriceLimit() { return *priceLimit_; }
  std::uint64_t PositionSerial() const { return serial_; }
  const SellAvailability& Availability() const { return availability_; }
  const SellAnalysis& Analysis() const { return analysis_; }

  // The Sell button.
  ActionResult Sell();

 protected:
  void Analyse() override;
  OrderEntryResult EnterOrder(const CompanyC& company) override;

 private:
  std::uint64_t serial_;
  // The figures of the position at opening, for the analysis and the field rules.
  TradeRecordC opened_;
  SellAvailability availability_;
  EntryField* quantity_;
  EntryField* price_;
  EntryField* priceLimit_;
  SellAnalysis analysis_;
};
