/*
 * Turns the texts of a stock order window into figures to show, and tidies fields as the player
 * leaves them. The two analyses convert their inputs, price them with the broker's schedules and
 * return only texts, changing neither broker nor position. A field that cannot be read counts as 0
 * and the calculation goes on, with the first error shown in the status. The exit functions return
 * the text a field should hold, replacing blank or unusable entries by a default.
 */
#include "trading/order_entry.h"

#include <charconv>
#include <limits>

#include "core/number_text.h"
#include "core/rounding.h"
#include "trading/broker.h"
#include "trading/trade_record.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The first conversion message of an analysis replaces its hint line.
void NoteError(std::string& status, const std::string& error) {
  // Once an error has replaced the hint the comparison fails, so later errors cannot overwrite the
  // first.
  if (status == kEighthsHint && !error.empty()) status = error;
}

}  // namespace

// The error is written only on failure and never cleared here, so callers that reuse one string
// must empty it between fields.
std::int32_t QuantityFromText(const std::string& text, std::string* error) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  std::int32_t value = 0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last;
  // from_chars accepts a minus sign but no plus, so a leading plus is skipped by hand.
  if (begin != end && *begin == '+') ++begin;
  const auto result = std::from_chars(begin, end, value);
  // All the text must be used up, which rejects "12a" and "1.5"; a number too large for 32 bits
  // fails through the error code.
  if (begin != end && result.ec == std::errc() && result.ptr == end) return value;
  if (error) *error = "'" + text + "' is not a valid integer value";
  return 0;
}

double AmountFromText(const std::string& text, std::string* error) {
  return TextToFloat(text, error).value_or(0.0);
}

BuyAnalysis AnalyseBuyOrder(const BrokerC& broker, const std::string& quantityText, const std::string& priceText,
                            const std::string& marginText) {
  BuyAnalysis a;
  a.sStatus = kEighthsHint;
  std::string error;
  const std::int32_t q = QuantityFromText(quantityText, &error);
  NoteError(a.sStatus, error);
  error.clear();
  const double p = AmountFromText(priceText, &error);
  NoteError(a.sStatus, error);
  error.clear();
  const double m = AmountFromText(marginText, &error);
  NoteError(a.sStatus, error);

  const double minimum = broker.MarginRequired(q, p);
  const double value = q * p;
  const double commission = broker.StockCommission(q, p);
  const double totalPaid = value + commission;
  // The later sale is assumed to cost the same commission as the purchase, which makes this the
  // amount a sale must bring in to break even.
  const double totalWithSale = totalPaid + commission;

  a.sMargin = marginText;
  // The text is compared, not the number: only exactly "0" means a purchase without margin. "0.0"
  // goes on to the range test, where it is raised to any minimum above 0.
  if (marginText == "0") {
    a.sMarginReqd2 = "0";
    a.sLoanCalc = "0";
  } else if (m < minimum || m > value) {
    // An amount outside minimum to full value is replaced by the minimum: for 1000 shares at 4, an
    // entry of 1500 becomes 2000, leaving a loan of 2000.
    a.sMargin = FloatToText(minimum);
    a.sLoanCalc = FloatToText(broker.LoanValue(q, p, minimum));
    a.sMarginReqd2 = a.sMargin;
  } else {
    a.sLoanCalc = FloatToText(broker.LoanValue(q, p, m));
    a.sMarginReqd2 = a.sMargin;
  }
  a.sMinMarginReqd = FloatToText(minimum);
  a.sPurchPriceCalc = FloatToText(value);
  a.sFrontCommCalc = FloatToText(commission);
  a.sTotalPaidCalc1 = FloatToText(totalPaid);
  a.sBackCommCalc = a.sFrontCommCalc;
  a.sTotalPaidCalc2 = FloatToText(totalWithSale);
  // Per-share prices need shares; with none the line stays empty.
  if (q > 0) {
    // 100 shares at 25 with a commission of 46 cost 2546, or 25.46 each, shown as 25.5; with the
    // sale's 46 it is 25.92, shown as 26.
    a.sEffectivePriceCalc = "Eff. purch. price is $ " + FloatToText(RoundUpToEighth(totalPaid / q)) +
                            "   Break-even price is $ " + FloatToText(RoundUpToEighth(totalWithSale / q));
  }
  return a;
}

// Only the part of the opening commission that falls on the shares sold is charged: 50 paid on 300
// shares gives 16.67 for 100 of them, rounded up to 16.75. Both commissions are rounded before the
// net is taken, so the figures shown add up.
SellAnalysis AnalyseSellOrder(const BrokerC& broker, const TradeRecordC& position, const std::string& quantityText,
                              const std::string& priceText) {
  SellAnalysis a;
  a.sStatus = kEighthsHint;
  std::string error;
  const std::int32_t q = QuantityFromText(quantityText, &error);
  NoteError(a.sStatus, error);
  error.clear();
  const double p = AmountFromText(priceText, &error);
  NoteError(a.sStatus, error);

  const double purchasePrice = q * position.dPrice;
  // A position always holds shares; an empty one has no commission to share.
  const double purchaseComm =
      position.liQuantity > 0 ? RoundUpToEighth(position.dOpenComm / position.liQuantity * q) : 0.0;
  const double salePrice = q * p;
  const double saleComm = RoundUpToEighth(broker.StockCommission(q, p));
  const double net = salePrice - purchasePrice - purchaseComm - saleComm;

  a.sPurchPriceEdit = FloatToText(purchasePrice);
  a.sPurchCommEdit = FloatToText(purchaseComm);
  a.sSalePriceEdit = FloatToText(salePrice);
  a.sSaleCommEdit = FloatToText(saleComm);
  // Breaking even counts as a profit of 0; a loss is shown as a positive amount under its own
  // caption.
  if (net >= 0) {
    a.sNetProfitEdit = FloatToText(net);
    a.sNetCaption = "= Net profit:";
  } else {
    a.sNetProfitEdit = FloatToText(-net);
    a.sNetCaption = "= Net loss:";
  }
  return a;
}

SellAvailability SellOrderAvailability(const TradeRecordC& position) {
  SellAvailability s;
  if (position.liSecQuantity > 0) {
    // With 500 shares held and 200 already on order, 300 remain available.
    s.liAvailable = position.liQuantity - position.liSecQuantity;
    s.sMessage = IntToText(position.liSecQuantity) + " shares already on order to be sold.";
  } else {
    s.liAvailable = position.liQuantity;
    s.sMessage = "Entire opening quantity available.";
  }
  return s;
}

std::string BuyQuantityExit(const std::string& text) {
  // Only an empty field or exactly "0" gets the default; other text is returned unchecked and is
  // judged when the order is analysed.
  if (text.empty() || text == "0") return IntToText(kDefaultOrderQuantity);
  return text;
}

std::string PriceFieldExit(const std::string& text) {
  // 10.3 becomes 10.375. Text that is no number is taken as 0, and its error message is dropped.
  return FloatToText(RoundUpToEighth(AmountFromText(text)));
}

std::string SellQuantityExit(const std::string& text, const TradeRecordC& position, std::int32_t available) {
  std::string error;
  const std::int32_t q = QuantityFromText(text, &error);
  // The error is tested as well as the value, though unreadable text already yields 0 and would
  // fail the range test too.
  if (!error.empty() || q <= 0 || q > available) return IntToText(position.liQuantity);
  return text;
}

std::string SellPriceExit(const std::string& text, const TradeRecordC& position) {
  // Handled before the general price rule, which would turn an empty field into a price of 0
  // instead of offering the purchase price.
  if (text.empty() || text == "0") return FloatToText(RoundUpToEighth(position.dPrice));
  return PriceFieldExit(text);
}
