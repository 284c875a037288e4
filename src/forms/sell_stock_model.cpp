/*
 * Builds a sale form from a position and leaves the placing to the base class: Sell calls
 * PlaceOrder, which calls back into EnterOrder here while the company is listed. Field rules and
 * analysis work on the copy of the position taken at opening, whereas the order names the position
 * by its serial.
 */
#include "forms/sell_stock_model.h"

#include "game/game_session.h"

namespace {
constexpr double kQuantityStep = 100;
constexpr double kPriceStep = 0.125;
constexpr const char* kCompanyGone = "This company is no longer listed, so no sale order was placed.";
}  // namespace

SellStockModel::SellStockModel(GameSession& session, const TradeRecordC& position, const CompanyC& company)
    : StockOrderModel(session, company, SellFormCaption(position)),
      serial_(position.Serial()),
      opened_(position),
      availability_(SellOrderAvailability(position)) {
  const SellOrderForm form = NewSellOrderForm(position, company);
  quantity_ = &AddEntry(
      "quantity", KeyFilter::WholeNumber, kQuantityStep,
      [this](const std::string& text) { return SellQuantityExit(text, opened_, availability_.liAvailable); },
      form.sQuantity);
  // Price and limit share one exit rule, judged against the position as it was at opening.
  const auto priceExit = [this](const std::string& text) { return SellPriceExit(text, opened_); };
  price_ = &AddEntry("price", KeyFilter::Decimal, kPriceStep, priceExit, form.sPrice);
  priceLimit_ = &AddEntry("limit", KeyFilter::Decimal, kPriceStep, priceExit, form.sPriceLimit);
  AddChoices(form.enFillHow, form.enTimeLimit);
  // Comes last because Analyse reads the quantity and price fields.
  Analyse();
}

void SellStockModel::Analyse() {
  // With no game open there is no broker to ask, so the last analysis and status stay.
  if (!session_.GameIsOpen()) return;
  analysis_ = AnalyseSellOrder(*session_.State().Broker, opened_, quantity_->Text(), price_->Text());
  SetStatus(analysis_.sStatus);
}

ActionResult SellStockModel::Sell() { return PlaceOrder(kCompanyGone); }

OrderEntryResult SellStockModel::EnterOrder(const CompanyC& company) {
  const SellOrderForm form{quantity_->Text(), price_->Text(), priceLimit_->Text(), FillHow(), TimeLimit()};
  return EnterSellOrder(session_.State(), session_.context.host, serial_, company, form);
}
