/*
 * Turns the texts of the buy and sell forms into cost estimates, tidied field texts and finally
 * orders in the trade records. The analyses and field exits only compute and return values, while
 * the two Enter functions change the game state. These run their checks before the first write, so
 * a refused order leaves the records as they were. A buy order appends a new record, whereas a
 * sell order is written into the record of the position itself. Entering an order moves no cash.
 */
#include "game/order_entry.h"

#include <cmath>
#include <optional>

#include "core/binary_io.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "game/form_fields.h"
#include "game/game_state.h"
#include "game/notification_codes.h"
#include "game/trade_list_room.h"
#include "game/trade_record_lookup.h"
#include "trading/broker.h"
#include "trading/commission_share.h"
#include "trading/trade_record.h"

namespace {

constexpr const char* kInvalidPrice = "Invalid price! Can't be <= 0";
constexpr const char* kInvalidQuantity = "Invalid quantity! Can't be <= 0";

OrderEntryResult Refuse(HostInterface& host, const std::string& message) {
  host.Beep();
  return OrderEntryResult{false, message};
}

// The close of the last completed trading day, daily record 2.
std::string LastCloseText(const CompanyC& company) { return FloatToText(company.Stock.DailyRecords[1].dClose); }

// The security, the time limit, the fill instruction and the price limit (0
// for none) of the order a form records.
void SetOrderTerms(TradeRecordC& r, const CompanyC& company, std::uint8_t fillHow, std::uint8_t timeLimit,
                   double limit) {
  r.enTimeLimit = timeLimit;
  r.enFillHow = fillHow;
  // Name and symbol are cut to the capacity of their record fields.
  r.sSecurity = CutText(company.sName, kSecurityCapacity);
  r.sSymbol = CutText(company.Stock.sSymbol, kRecordSymbolCapacity);
  // A negative limit is stored as 0 and so counts as no limit.
  r.dPriceLimit = limit > 0.0 ? limit : 0.0;
}

}  // namespace

// Works out the cost of a purchase, and of buying and selling again, from the raw field texts.
// Reading problems are gathered in sStatus while the figures are still computed, so the form has
// something to show as the player types. For example, 100 shares at 20 with a commission of 50
// cost 2050, or 2100 with the sale commission, giving an effective price of 20.5 and a break-even
// price of 21.
BuyAnalysis AnalyseBuyOrder(const BrokerC& broker, const std::string& quantityText, const std::string& priceText,
                            const std::string& marginText) {
  BuyAnalysis a;
  FieldReader fields;
  const std::int32_t q = fields.Quantity(quantityText);
  const double p = fields.Amount(priceText);
  const double m = fields.Amount(marginText);
  a.sStatus = fields.Status();

  const double minimum = broker.MarginRequired(q, p);
  const double value = q * p;
  const double commission = broker.StockCommission(q, p);
  const double totalPaid = value + commission;
  // The later sale is assumed to cost the same commission as the purchase.
  const double totalWithSale = totalPaid + commission;

  a.sMargin = marginText;
  // The text is compared, not the number: exactly "0" means a purchase without a loan, and dLoan
  // keeps its initial value.
  if (marginText == "0") {
    a.sMarginReqd2 = "0";
  } else if (m < minimum || m > value) {
    // A margin outside the range from the minimum to the full value is replaced by the minimum.
    // With a value of 2000 and a minimum of 1000, both 500 and 2500 become 1000.
    a.sMargin = FloatToText(minimum);
    a.dLoan = broker.LoanValue(q, p, minimum);
    a.sMarginReqd2 = a.sMargin;
  } else {
    a.dLoan = broker.LoanValue(q, p, m);
    a.sMarginReqd2 = a.sMargin;
  }
  a.sLoanCalc = DisplayNumberText(a.dLoan);
  a.sMinMarginReqd = FloatToText(minimum);
  a.sPurchPriceCalc = FloatToText(value);
  a.sFrontCommCalc = FloatToText(commission);
  a.dTotalPaid1 = totalPaid;
  a.dTotalPaid2 = totalWithSale;
  a.sTotalPaidCalc1 = DisplayNumberText(totalPaid);
  a.sBackCommCalc = a.sFrontCommCalc;
  a.sTotalPaidCalc2 = DisplayNumberText(totalWithSale);
  // Per-share prices need shares; with none the line stays empty.
  if (q > 0) {
    // Rounding up keeps the break-even price from being understated: 2051 paid for 100 shares is
    // 20.51 each and shows as 20.625.
    a.sEffectivePriceCalc = "Eff. purch. price is $ " + FloatToText(RoundUpToEighth(totalPaid / q)) +
                            "   Break-even price is $ " + FloatToText(RoundUpToEighth(totalWithSale / q));
  }
  return a;
}

// Estimates the result of selling part or all of a position. Shares bought for 2000 and sold for
// 2200, with 50 of commission on each side, give a net profit of 100.
SellAnalysis AnalyseSellOrder(const BrokerC& broker, const TradeRecordC& position, const std::string& quantityText,
                              const std::string& priceText) {
  SellAnalysis a;
  FieldReader fields;
  const std::int32_t q = fields.Quantity(quantityText);
  const double p = fields.Amount(priceText);
  a.sStatus = fields.Status();

  const double purchasePrice = q * position.dPrice;
  // The share of the opening commission the sale will book for these shares.
  const double purchaseComm = OpeningCommissionShare(position, q);
  const double salePrice = q * p;
  const double saleComm = RoundUpToEighth(broker.StockCommission(q, p));
  const double net = salePrice - purchasePrice - purchaseComm - saleComm;

  a.sPurchPriceEdit = FloatToText(purchasePrice);
  a.sPurchCommEdit = FloatToText(purchaseComm);
  a.sSalePriceEdit = FloatToText(salePrice);
  a.sSaleCommEdit = FloatToText(saleComm);
  // The amount loses its sign here, so the caption has to tell profit from loss; a net of exactly
  // 0 reads as a profit.
  a.dNet = std::fabs(net);
  a.sNetProfitEdit = DisplayNumberText(a.dNet);
  a.sNetCaption = net >= 0 ? "= Net profit:" : "= Net loss:";
  return a;
}

SellAvailability SellOrderAvailability(const TradeRecordC& position) {
  SellAvailability s;
  // A quantity already on order is taken off what is held: 300 shares with 100 on order leave 200.
  if (position.liSecQuantity > 0) {
    s.liAvailable = position.liQuantity - position.liSecQuantity;
    s.sMessage = IntToText(position.liSecQuantity) + " shares already on order to be sold.";
  } else {
    s.liAvailable = position.liQuantity;
    s.sMessage = "Entire opening quantity available.";
  }
  return s;
}

// A position with a sale order pending still qualifies, so its order can be entered anew; a
// purchase not yet filled does not.
bool IsSellablePosition(const TradeRecordC& r) {
  return !r.bFinished && r.bOpenFilled && (r.enTradeKind == tkLongEquity || r.enTradeKind == tkSellStock);
}

std::string BuyQuantityExit(const std::string& text) {
  if (text.empty() || text == "0") return IntToText(kDefaultOrderQuantity);
  return text;
}

std::string PriceFieldExit(const std::string& text) {
  if (text.empty()) return "0";
  const std::optional<double> value = TextToFloat(text);
  // A text that is no number stays, so that the analysis reports it.
  if (!value) return text;
  // A readable price moves up to the next eighth, so 20.3 becomes 20.375.
  return FloatToText(RoundTypedUpToEighth(*value));
}

std::string SellQuantityExit(const std::string& text, const TradeRecordC& position, std::int32_t available) {
  std::string error;
  const std::int32_t q = QuantityFromText(text, &error);
  if (!error.empty() || q <= 0 || q > available) return IntToText(position.liQuantity);
  return text;
}

std::string SellPriceExit(const std::string& text, const TradeRecordC& position) {
  // Without a typed price the purchase price is proposed, rounded up to an eighth.
  if (text.empty() || text == "0") return FloatToText(RoundUpToEighth(position.dPrice));
  return PriceFieldExit(text);
}

BuyOrderForm NewBuyOrderForm(const CompanyC& company) {
  BuyOrderForm form;
  form.sQuantity = IntToText(kDefaultOrderQuantity);
  form.sPrice = LastCloseText(company);
  // This is the exact text AnalyseBuyOrder takes to mean no loan.
  form.sMargin = "0";
  form.sPriceLimit = "0";
  return form;
}

std::string BuyFormCaption(const CompanyC& company) { return "Buy " + company.sName + " Stock"; }

SellOrderForm NewSellOrderForm(const TradeRecordC& position, const CompanyC& company) {
  SellOrderForm form;
  form.sQuantity = IntToText(position.liQuantity);
  form.sPrice = LastCloseText(company);
  form.sPriceLimit = "0";
  return form;
}

std::string SellFormCaption(const TradeRecordC& position) { return "Sell " + position.sSecurity; }

OrderEntryResult EnterBuyOrder(GameState& state, HostInterface& host, const CompanyC& company,
                               const BuyOrderForm& form) {
  // Empty margin and limit fields count as 0, meaning no loan and no limit. An empty price also
  // reads as 0 and is refused by the price check below.
  FieldReader fields(kEmptyAsZero);
  const double price = fields.Amount(form.sPrice);
  const double margin = fields.Amount(form.sMargin);
  const double limit = fields.Amount(form.sPriceLimit);
  if (!fields.Error().empty()) return Refuse(host, fields.Error());
  // Written as a negated comparison so that a value that is not a number is refused too.
  if (!(price > 0.0)) return Refuse(host, kInvalidPrice);
  const std::int32_t quantity = QuantityFromText(form.sQuantity);
  if (quantity <= 0) return Refuse(host, kInvalidQuantity);
  const std::string full = NewOrderRoomProblem(state, false);
  if (!full.empty()) return Refuse(host, full);

  auto r = std::make_unique<TradeRecordC>();
  r->enTradeKind = tkLongEquity;
  SetOrderTerms(*r, company, form.enFillHow, form.enTimeLimit, limit);
  r->OpenDate = state.Timer->Today;
  r->liQuantity = quantity;
  r->dPrice = price;
  r->dOpenComm = state.Broker->StockCommission(quantity, price);
  // Without a margin both loan fields keep their initial values.
  if (margin > 0.0) {
    r->dMargin = margin;
    r->dLoan = state.Broker->LoanValue(quantity, price, margin);
  }
  // The list takes over ownership and r is empty afterwards. The broadcast follows, so that
  // windows reading the list again find the new order.
  state.TradeRecords.push_back(std::move(r));
  host.BroadcastToWindows(kTradeListChangedCode);
  return OrderEntryResult{true, ""};
}

OrderEntryResult EnterSellOrder(GameState& state, HostInterface& host, std::uint64_t positionSerial,
                                const CompanyC& company, const SellOrderForm& form) {
  // The form may have outlived its record (sold out, or purged at the weekend).
  TradeRecordC* r = FindTradeRecord(state, positionSerial);
  // The position is looked up by serial and tested again, since it may have been finished while
  // the form was open.
  if (!r || !IsSellablePosition(*r)) return Refuse(host, kSalePositionGone);
  const std::int32_t quantity = QuantityFromText(form.sQuantity);
  if (quantity <= 0) return Refuse(host, kInvalidQuantity);
  // The bound is the whole holding, not what a pending order leaves, because the new order
  // replaces the pending one.
  if (quantity > r->liQuantity)
    return Refuse(host, "Invalid quantity! Only " + IntToText(r->liQuantity) + " shares are held");
  FieldReader fields(kEmptyAsZero);
  const double price = fields.Amount(form.sPrice);
  const double limit = fields.Amount(form.sPriceLimit);
  if (!fields.Error().empty()) return Refuse(host, fields.Error());
  // Without a price the sale would go at whatever the market band allows.
  if (!(price > 0.0)) return Refuse(host, kInvalidPrice);

  // From here the holding's own record carries the sale. Its liQuantity, dPrice and dOpenComm stay
  // as the purchase left them, and the sale goes into the separate Sec fields, so the gain can
  // still be worked out from both. An earlier pending sale is overwritten.
  r->enTradeKind = tkSellStock;
  SetOrderTerms(*r, company, form.enFillHow, form.enTimeLimit, limit);
  r->SecDate = state.Timer->Today;
  r->liSecQuantity = quantity;
  r->dSecPrice = price;
  // Uses the quantity and price just stored, so it must come after them.
  r->dSecComm = state.Broker->StockCommission(r->liSecQuantity, r->dSecPrice);
  host.BroadcastToWindows(kTradeListChangedCode);
  return OrderEntryResult{true, ""};
}
