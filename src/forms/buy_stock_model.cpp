/*
 * Supplies the buying side of a stock order: four entry fields opened from NewBuyOrderForm, the
 * analysis of their texts, and the order built from them. Analyse both reads the margin field and
 * writes it back, so the fields must exist before the constructor calls it.
 */
#include "forms/buy_stock_model.h"

#include "game/game_session.h"

namespace {
constexpr double kQuantityStep = 100;
constexpr double kPriceStep = 0.125;
constexpr double kMarginStep = 100;
constexpr const char* kCompanyGone = "This company is no longer listed, so no order was placed.";
}  // namespace

BuyStockModel::BuyStockModel(GameSession& session, const CompanyC& company)
    : StockOrderModel(session, company, BuyFormCaption(company)) {
  const BuyOrderForm form = NewBuyOrderForm(company);
  quantity_ = &AddEntry("quantity", KeyFilter::WholeNumber, kQuantityStep, BuyQuantityExit, form.sQuantity);
  price_ = &AddEntry("price", KeyFilter::Decimal, kPriceStep, PriceFieldExit, form.sPrice);
  margin_ = &AddEntry("margin", KeyFilter::Decimal, kMarginStep, PriceFieldExit, form.sMargin);
  priceLimit_ = &AddEntry("limit", KeyFilter::Decimal, kPriceStep, PriceFieldExit, form.sPriceLimit);
  AddChoices(form.enFillHow, form.enTimeLimit);
  Analyse();
}

void BuyStockModel::Analyse() {
  if (!session_.GameIsOpen()) return;
  analysis_ = AnalyseBuyOrder(*session_.State().Broker, quantity_->Text(), price_->Text(), margin_->Text());
  // SetStatus and Set tell no listener; Leave and Recompute call Changed once the analysis is
  // done.
  SetStatus(analysis_.sStatus);
  // The analysis puts the least margin in place of one the purchase cannot take.
  Set(*margin_, analysis_.sMargin);
}

ActionResult BuyStockModel::Buy() { return PlaceOrder(kCompanyGone); }

OrderEntryResult BuyStockModel::EnterOrder(const CompanyC& company) {
  // Filled by position, so the order must match BuyOrderForm's members: the first four are all
  // texts, and swapping two would still compile.
  const BuyOrderForm form{quantity_->Text(),   price_->Text(), margin_->Text(),
                          priceLimit_->Text(), FillHow(),      TimeLimit()};
  return EnterBuyOrder(session_.State(), session_.context.host, company, form);
}
