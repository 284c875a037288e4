/*
 * Sorts a trade record by its kind, tests whether its orders are still in force, and words it for
 * the commentary and the ticker. PositionKind ties each later order or assignment to the holding
 * it acts on, and FallBack uses it to undo such an order. The text methods read the opening fields
 * for the position kinds and the secondary fields for the others. FallBack clears those secondary
 * fields, so a settlement has to be described and posted before it is called. Serial numbers come
 * from one counter shared by the whole program.
 */
#include "trading/trade_record.h"

#include <atomic>

#include "core/binary_io.h"
#include "core/host.h"
#include "core/number_text.h"
#include "core/timer.h"
#include "market/ticker.h"

namespace {

// In force when GTC or not past the first trading day after the order's
// date, and dated fewer than 30 days ago.
bool OrderInForce(std::uint8_t timeLimit, const DateC& dated, const TimerC& timer) {
  const DateC& today = timer.Today;
  if (timeLimit != tlGoodTillCancelled && today.IsLaterThan(timer.TradingDayAfter(dated))) return false;
  // The age limit binds good-till-cancelled orders too: 29 days after its date such an order still
  // stands, at 30 it does not.
  return today.DaysSince(dated) < kOrderLifeDays;
}

// The stock kinds, whose lines name no option series.
bool HoldsStock(std::uint8_t kind) { return kind == tkLongEquity || kind == tkSellStock; }

bool IsLongOptionKind(std::uint8_t kind) {
  return kind == tkLongOption || kind == tkClosingSale || kind == tkExerciseCall || kind == tkExercisePut;
}

// A gain of exactly zero counts as a profit. The word carries the sign, so a gain of -12 is passed
// on as 12 behind "Loss".
std::string ProfitOrLoss(double gain) {
  return (gain >= 0 ? "Profit: $ " : "Loss: $ ") + FloatToText(gain >= 0 ? gain : -gain);
}

// Atomic, so records made on different threads still get different numbers. Counting starts at 1,
// which leaves 0 free of any early record.
std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace

RecordSerial::RecordSerial() : value_(NextSerial()) {}
// The source is ignored on purpose: this is what gives a copied TradeRecordC its own number
// without a copy constructor of its own.
RecordSerial::RecordSerial(const RecordSerial&) : value_(NextSerial()) {}

std::uint8_t PositionKind(std::uint8_t kind) {
  switch (kind) {
    case tkSellStock: return tkLongEquity;
    case tkClosingSale:
    case tkExerciseCall:
    case tkExercisePut: return tkLongOption;
    case tkClosingPurchase:
    case tkCalledFrom:
    case tkPutTo: return tkShortOption;
    default: return kind;
  }
}

// Rests on the order of the enum: position kinds come before tkSellStock and secondary kinds from
// it up to kTradeKindCount. A kind inserted elsewhere would break this test.
bool IsSecondaryKind(std::uint8_t kind) { return kind >= tkSellStock && kind < kTradeKindCount; }

bool IsStockKind(std::uint8_t kind) { return kind == tkLongEquity || kind == tkSellStock; }

bool IsOptionKind(std::uint8_t kind) { return kind < kTradeKindCount && !IsStockKind(kind); }

// A record has one time limit for both halves; only the date it is measured from differs between
// this and SecondaryOrderValid.
bool TradeRecordC::OpeningOrderValid(const TimerC& timer) const { return OrderInForce(enTimeLimit, OpenDate, timer); }

bool TradeRecordC::SecondaryOrderValid(const TimerC& timer) const { return OrderInForce(enTimeLimit, SecDate, timer); }

// Does nothing to a record already at its position kind, so a second call is harmless. SecDate,
// bSecMailed and the opening half keep their values.
void TradeRecordC::FallBack() {
  if (!IsSecondaryKind(enTradeKind)) return;
  enTradeKind = PositionKind(enTradeKind);
  liSecQuantity = 0;
  dSecPrice = 0.0;
  dSecComm = 0.0;
}

std::string TradeRecordC::SecurityType() const {
  // Has to come first: PositionKind returns an unknown kind unchanged, and the code below would
  // then call it a short option.
  if (enTradeKind >= kTradeKindCount) return "Unknown";
  const std::uint8_t position = PositionKind(enTradeKind);
  if (position == tkLongEquity) return "Long Equity";
  std::string text = IsLongOptionKind(enTradeKind) ? "Long " : "Short ";
  text += bIsIndex ? "Index " : "Equity ";
  text += bIsPut ? "Put" : "Call";
  return text;
}

// The year is not part of the name, so series that expire on the same day of different years read
// alike.
std::string TradeRecordC::SeriesName() const {
  std::string series;
  AppendMonthName(series, ExpiryDate.bMonth, kLineCapacity);
  return series + IntToText(ExpiryDate.iDay) + sSymbol + FloatToText(dStrike);
}

std::string TradeRecordC::DescribeTradeText(const std::string& note, double gain) const {
  // The trailing space belongs to the series, so that it separates the name from "calls" or
  // "puts".
  const std::string series = HoldsStock(enTradeKind) ? "" : SeriesName() + " ";
  const std::string callsOrPuts = bIsPut ? "puts " : "calls ";
  const double multiplier = liMultiplier;
  std::string text;
  switch (enTradeKind) {
    case tkLongEquity:
      text = "Purchased " + IntToText(liQuantity) + " " + sSymbol + " at $ " + FloatToText(dPrice) + " " + note +
             "  Paid: $ " + FloatToText(liQuantity * dPrice) + "  Comm: $ " + FloatToText(dOpenComm);
      break;
    case tkLongOption:
    // Option trades, here and at their closing, leave the note out; it appears only in the stock
    // lines and in those for exercise and assignment.
    case tkShortOption:
      text = (enTradeKind == tkLongOption ? "Purchased " : "Sold ") + IntToText(liQuantity) + " " + series +
             callsOrPuts + " at $ " + FloatToText(dPrice) +
             (enTradeKind == tkLongOption ? "  Paid: $ " : "  Received: $ ") +
             FloatToText(liQuantity * dPrice * multiplier) + "  Comm: $ " + FloatToText(dOpenComm);
      break;
    case tkSellStock:
      text = "Sold " + IntToText(liSecQuantity) + " " + sSymbol + " at $ " + FloatToText(dSecPrice) + " " + note +
             "  Received: $ " + FloatToText(liSecQuantity * dSecPrice) + "  Comm: $ " + FloatToText(dSecComm) + "  " +
             ProfitOrLoss(gain);
      break;
    case tkClosingSale:
    case tkClosingPurchase:
      text = (enTradeKind == tkClosingSale ? "Closing sale " : "Closing purchase ") + IntToText(liSecQuantity) + " " +
             series + callsOrPuts + " at $ " + FloatToText(dSecPrice) +
             (enTradeKind == tkClosingSale ? "  Received: $ " : "  Paid: $ ") +
             FloatToText(liSecQuantity * dSecPrice * multiplier) + "  Comm: $ " + FloatToText(dSecComm) + "  " +
             ProfitOrLoss(gain);
      break;
    case tkCalledFrom:
    case tkExerciseCall:
    case tkPutTo:
    case tkExercisePut: {
      const char* opening = enTradeKind == tkCalledFrom ? "Called from on "
                            : enTradeKind == tkPutTo    ? "Put to on "
                                                        : "Exercised ";
      // Tells the side from which the player held the option: an assigned one had been sold, an
      // exercised one purchased.
      const bool assigned = enTradeKind == tkCalledFrom || enTradeKind == tkPutTo;
      text = opening + IntToText(liSecQuantity) + " " + series + (assigned ? "sold " : "purchased ") + callsOrPuts +
             note + (bIsIndex ? "  Strike level value: $ " : "  Strike value: $ ") +
             FloatToText(liSecQuantity * dStrike * multiplier) + "  Comm: $ " + FloatToText(dSecComm) + "  " +
             ProfitOrLoss(gain);
      break;
    }
    default: break;
  }
  return CutText(text, kDescribeTradeCapacity);
}

// An unknown kind yields no text and so no commentary line, but the event is still reported. The
// event points at this record and at the caller's note rather than holding copies, so those
// pointers are good only while both objects live.
void TradeRecordC::DescribeTrade(HostInterface& host, const std::string& note, double gain, GameEvent report) const {
  const std::string text = DescribeTradeText(note, gain);
  if (!text.empty()) host.AddCommentary(text);
  report.record = this;
  report.gain = gain;
  report.note = &note;
  host.ReportEvent(report);
}

std::string TradeRecordC::TickerText() const {
  if (!bOpenFilled) return {};
  const std::string series = HoldsStock(enTradeKind) ? "" : SeriesName();
  const std::string callsOrPuts = bIsPut ? "Puts" : "Calls";
  std::string text;
  switch (enTradeKind) {
    case tkLongEquity: text = IntToText(liQuantity) + sSymbol + FloatToText(dPrice); break;
    case tkSellStock: text = IntToText(liSecQuantity) + sSymbol + FloatToText(dSecPrice); break;
    case tkLongOption:
    case tkShortOption: text = IntToText(liQuantity) + series + callsOrPuts + FloatToText(dPrice); break;
    case tkClosingSale:
    case tkClosingPurchase:
      text = "CL" + IntToText(liSecQuantity) + series + callsOrPuts + FloatToText(dSecPrice);
      break;
    case tkCalledFrom:
    case tkExerciseCall:
    case tkPutTo:
    // Exercise and assignment show the stock symbol and the strike instead of the option series
    // and a price.
    case tkExercisePut: text = "EX" + IntToText(liSecQuantity) + sSymbol + FloatToText(dStrike); break;
    default: break;
  }
  return CutText(text, kTickerTextCapacity);
}

void TradeRecordC::PostToTicker(TickerC& ticker) const {
  // TickerText would return an empty text here; without this test that empty text would be posted.
  if (!bOpenFilled) return;
  ticker.Post(TickerText());
}
