/*
 * Builds the account statement in one pass over the trade records: each unfinished record gives a
 * row in the unfilled grid, the portfolio grid, both or neither, and the held ones add to the
 * totals. Rows carry the record's serial, not a pointer, and CancelOrder looks that serial up
 * again before it changes anything. CancelOrderQuestion only words the question or refusal; it
 * alters no record. The single-figure functions share the statement's price and worth helpers, so
 * their results agree with what the grids show.
 */
#include "game/trading_account.h"

#include "core/binary_io.h"
#include "core/host.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "game/game_state.h"
#include "game/notification_codes.h"
#include "game/trade_record_lookup.h"
#include "market/company_index.h"
#include "trading/trade_record.h"

namespace {

constexpr std::size_t kCancelTextCapacity = 255;
constexpr const char* kNotAvailable = "N/A";
constexpr const char* kOrderGone = "This order is no longer waiting to be filled, so nothing was cancelled.";

// A filled position with a secondary kind passes this test and IsHeldPosition as well, so it gets
// a row in both grids. A finished record passes neither.
bool IsUnfilledOrder(const TradeRecordC& r) {
  return !r.bFinished && (!r.bOpenFilled || IsSecondaryKind(r.enTradeKind));
}

bool IsHeldPosition(const TradeRecordC& r) { return r.bOpenFilled && !r.bFinished; }

// Prices the rows: the company of a symbol (the first listed with it, the
// last company when none has it) and the market price of a record.
class MarketPrices {
 public:
  MarketPrices(const GameState& state, const CompanyIndex& companies) : state_(state), companies_(companies) {}

  // Falls back to 0.0 whenever no price can be found, so a damaged record still gets a row and
  // adds nothing to the market totals. Index options take their series from the game, equity
  // options from the company of the symbol.
  double Of(const TradeRecordC& r) const {
    const CompanyC* company = CompanyOf(r.sSymbol);
    // Entry 1 is the last completed day, so the price does not move with today's trading.
    if (IsStockKind(r.enTradeKind)) return company ? company->Stock.DailyRecords[1].dClose : 0.0;
    if (r.enTradeKind >= kTradeKindCount) return 0.0;
    const OptnSeriesCntrC* container =
        r.bIsIndex ? state_.IndexOptions.get() : (company ? &company->EquityOptions : nullptr);
    // The series number comes from the record, so it is checked before At uses it.
    if (!container || !OptnSeriesCntrC::IsSeriesNumber(r.iSeries)) return 0.0;
    return container->At(r.iSeries).dLastPremium;
  }

 private:
  const CompanyC* CompanyOf(const std::string& symbol) const {
    if (const CompanyC* company = companies_.WithSymbol(symbol)) return company;
    return state_.Companies.empty() ? nullptr : state_.Companies.back().get();
  }

  // Both are references, so a MarketPrices must not outlive the state or the index it was built
  // on.
  const GameState& state_;
  const CompanyIndex& companies_;
};

// Shares or contracts worth their price; contracts hold liMultiplier shares.
double Worth(const TradeRecordC& r, std::int32_t quantity, double price) {
  // The product is taken in double, so a large quantity cannot overflow 32 bits. For example, 3
  // shares at 2.5 are worth 7.5, while 3 contracts at 2.5 with a multiplier of 100 are worth 750.
  const double value = quantity * price;
  return IsStockKind(r.enTradeKind) ? value : value * r.liMultiplier;
}

// The whole position at the market price.
PositionWorth HeldWorth(const TradeRecordC& r, double market) { return {market, Worth(r, r.liQuantity, market)}; }

// Fills series, strike and expiry. A stock leaves row.expiry at its default, so a reader of the
// dates must not take it for a real expiry.
void SetOptionCells(AccountRow& row, const TradeRecordC& r, DateFormat format) {
  if (IsStockKind(r.enTradeKind)) {
    row.cells[8] = row.cells[9] = row.cells[10] = kNotAvailable;
  } else {
    row.cells[8] = IntToText(r.iSeries);
    row.cells[9] = FloatToText(r.dStrike);
    row.cells[10] = format(r.ExpiryDate);
    row.expiry = r.ExpiryDate;
  }
}

AccountRow UnfilledRow(const TradeRecordC& r, double market, DateFormat format) {
  AccountRow row;
  row.serial = r.Serial();
  row.bHasRecord = true;
  // The secondary quantity decides, not the trade kind. Quantity, price and date then all come
  // from the same order: a position of 10 contracts with a closing order for 4 shows 4 here, and
  // its values are those of 4.
  row.bSecondary = r.liSecQuantity > 0;
  const bool s = row.bSecondary;
  const std::int32_t quantity = s ? r.liSecQuantity : r.liQuantity;
  const double price = s ? r.dSecPrice : r.dPrice;
  row.cells[0] = IntToText(quantity);
  row.cells[1] = r.sSymbol;
  row.cells[2] = r.SecurityType();
  row.date = s ? r.SecDate : r.OpenDate;
  row.cells[3] = format(row.date);
  row.cells[4] = FloatToText(price);
  row.cells[5] = FloatToText(Worth(r, quantity, price));
  row.cells[6] = FloatToText(market);
  row.cells[7] = FloatToText(Worth(r, quantity, market));
  SetOptionCells(row, r, format);
  row.cells[11] = s ? "Secondary" : "Opening";
  return row;
}

// Shows the whole position at its opening price even while a secondary order waits on part of it.
// The market worth is passed in so that the row and the statement's totals use one figure.
AccountRow PortfolioRow(const TradeRecordC& r, const PositionWorth& market, DateFormat format) {
  AccountRow row;
  row.serial = r.Serial();
  row.bHasRecord = true;
  row.cells[0] = IntToText(r.liQuantity);
  row.cells[1] = r.sSymbol;
  row.cells[2] = r.SecurityType();
  row.date = r.OpenDate;
  row.cells[3] = format(row.date);
  row.cells[4] = FloatToText(r.dPrice);
  row.cells[5] = FloatToText(Worth(r, r.liQuantity, r.dPrice));
  row.cells[6] = FloatToText(market.price);
  row.cells[7] = FloatToText(market.value);
  SetOptionCells(row, r, format);
  return row;
}

// bHasRecord stays false, which is how HasUnfilledOrders tells this row from a real order.
AccountRow EmptyGridRow(const char* typeText) {
  AccountRow row;
  row.cells[kTypeColumn] = typeText;
  return row;
}

// "<symbol> <expiry> <strike> <Call|Put> contracts".
std::string Contracts(const TradeRecordC& r) {
  return r.sSymbol + " " + r.ExpiryDate.ShortDateText() + " " + FloatToText(r.dStrike) + " " +
         (r.bIsPut ? "Put" : "Call") + " contracts";
}

}  // namespace

AccountStatement BuildAccountStatement(const GameState& state, DateFormat format) {
  AccountStatement statement;
  const CompanyIndex companies(state.Companies);
  const MarketPrices prices(state, companies);
  double shares = 0.0;
  double options = 0.0;
  double commission = 0.0;
  for (const auto& record : state.TradeRecords) {
    const TradeRecordC& r = *record;
    // The two tests are independent; neither excludes the other.
    const bool unfilled = IsUnfilledOrder(r);
    const bool held = IsHeldPosition(r);
    if (!unfilled && !held) continue;
    const double market = prices.Of(r);
    if (unfilled) statement.unfilled.push_back(UnfilledRow(r, market, format));
    // An opening order not yet filled is listed but adds nothing to the market values or the
    // commission.
    if (!held) continue;
    const PositionWorth worth = HeldWorth(r, market);
    statement.portfolio.push_back(PortfolioRow(r, worth, format));
    (IsStockKind(r.enTradeKind) ? shares : options) += worth.value;
    // Opening commissions of the positions still held, unlike dTotalCommPaid, which is the
    // broker's own total.
    commission += r.dOpenComm;
  }
  // Done after the loop, so the placeholder never stands beside real rows.
  if (statement.unfilled.empty()) statement.unfilled.push_back(EmptyGridRow(kNoUnfilledOrders));
  if (statement.portfolio.empty()) statement.portfolio.push_back(EmptyGridRow(kNoTrades));

  const PersonalInfoC& me = *state.PersonalInfo;
  statement.dAvailCash = me.dAvailCash;
  statement.dMVShares = shares;
  statement.dMVOptions = options;
  statement.dTotalDividends = me.dDivInc;
  statement.dCommOnSecurities = commission;
  statement.dTotalCommPaid = state.Broker->dTotalCommission;
  statement.sAvailCash = DisplayNumberText(statement.dAvailCash);
  statement.sMVShares = DisplayNumberText(statement.dMVShares);
  statement.sMVOptions = DisplayNumberText(statement.dMVOptions);
  const auto percentages = PortfolioPercentages(shares, options);
  statement.sPerCentShares = percentages[0];
  statement.sPerCentOptions = percentages[1];
  statement.sTotalDividends = DisplayNumberText(statement.dTotalDividends);
  statement.sCommOnSecurities = DisplayNumberText(statement.dCommOnSecurities);
  statement.sTotalCommPaid = DisplayNumberText(statement.dTotalCommPaid);
  statement.sProfitableTrades = IntToText(me.iProfitableTrades);
  statement.sBreakEvenTrades = IntToText(me.iBreakEvenTrades);
  statement.sUnprofitableTrades = IntToText(me.iLosingTrades);
  return statement;
}

// Must select and price records just as BuildAccountStatement does, or the result drifts from its
// dMVOptions. The index has to be built from this state's companies.
double OptionsMarketValue(const GameState& state, const CompanyIndex& companies) {
  const MarketPrices prices(state, companies);
  double options = 0.0;
  for (const auto& record : state.TradeRecords) {
    const TradeRecordC& r = *record;
    if (IsHeldPosition(r) && !IsStockKind(r.enTradeKind)) options += HeldWorth(r, prices.Of(r)).value;
  }
  return options;
}

PositionWorth PositionMarketWorth(const GameState& state, const CompanyIndex& companies, const TradeRecordC& record) {
  return HeldWorth(record, MarketPrices(state, companies).Of(record));
}

// Each part is rounded up by itself, so the two may add up to more than 100: 1000 in shares and
// 2000 in options give 33.35 and 66.7.
std::array<std::string, 2> PortfolioPercentages(double shares, double options) {
  const double total = shares + options;
  // Written as a negation so that a NaN total also ends here instead of reaching the division.
  if (!(total > 0)) return {"0", "0"};
  return {FloatToText(RoundUpToTwentieth(shares * 100 / total)),
          FloatToText(RoundUpToTwentieth(options * 100 / total))};
}

// Compares the exact text of the type cell, so a change of wording there silently removes the
// buttons. Any other text, the empty grid's placeholder included, offers none.
PositionButtons PositionButtonsFor(const std::string& typeText) {
  if (typeText == "Long Equity") return {true, false, false};
  for (const char* type : {"Long Equity Call", "Long Equity Put", "Long Index Call", "Long Index Put"})
    if (typeText == type) return {false, true, true};
  for (const char* type : {"Short Equity Call", "Short Equity Put", "Short Index Call", "Short Index Put"})
    if (typeText == type) return {false, true, false};
  return {};
}

// Cancellable kinds build a phrase and leave the switch for the shared question at the end; the
// others return their refusal at once. Opening orders are worded from liQuantity and dPrice,
// closing orders and stock sales from the secondary fields, as in "sale of 100 XYZ shares at
// 12.5".
CancelQuestion CancelOrderQuestion(const TradeRecordC& r) {
  const std::string shares = " shares at ";
  std::string order;
  switch (r.enTradeKind) {
    case tkLongEquity:
      order = "purchase of \n" + IntToText(r.liQuantity) + " " + r.sSymbol + shares + FloatToText(r.dPrice);
      break;
    case tkSellStock:
      order = "sale of \n" + IntToText(r.liSecQuantity) + " " + r.sSymbol + shares + FloatToText(r.dSecPrice);
      break;
    case tkLongOption:
    case tkShortOption:
      order = std::string(r.enTradeKind == tkLongOption ? "purchase of \n" : "sale of \n") + IntToText(r.liQuantity) +
              " " + Contracts(r) + " at " + FloatToText(r.dPrice);
      break;
    case tkClosingSale:
    case tkClosingPurchase:
      order = std::string(r.enTradeKind == tkClosingSale ? "closing sale of \n" : "closing purchase of \n") +
              IntToText(r.liSecQuantity) + " " + Contracts(r) + " at " + FloatToText(r.dSecPrice);
      break;
    case tkCalledFrom:
    case tkPutTo:
      return {true, CutText(std::string(r.enTradeKind == tkCalledFrom
                                            ? "Sorry! You're being 'called from' by the \ncall purchaser."
                                            : "Sorry! You're being 'put to' by the \nput purchaser.") +
                                " You'll probably lose money.\nYou sold " + IntToText(r.liSecQuantity) + " " +
                                Contracts(r) + ".",
                            kCancelTextCapacity)};
    case tkExerciseCall:
    case tkExercisePut:
      return {true, CutText("Sorry! Your order to exercise " + IntToText(r.liSecQuantity) + " " + Contracts(r) +
                                "\nhas already been assigned to a seller by the clearing corporation."
                                "\nThe order cannot be cancelled.",
                            kCancelTextCapacity)};
    default: return {true, "This order cannot be cancelled."};
  }
  return {false, CutText("Do you want to cancel the " + order + " ?", kCancelTextCapacity)};
}

CancelResult CancelOrder(GameState& state, HostInterface& host, std::uint64_t serial, bool secondary) {
  TradeRecordC* r = FindTradeRecord(state, serial);
  if (!r || r->bFinished) return {false, kOrderGone};
  if (secondary) {
    // Relies on the numeric order of the trade kinds: only those from tkSellStock through
    // tkClosingPurchase can be withdrawn, so reordering them changes what may be cancelled.
    const bool waitingSale =
        r->bOpenFilled && r->liSecQuantity > 0 && r->enTradeKind >= tkSellStock && r->enTradeKind <= tkClosingPurchase;
    if (!waitingSale) return {false, kOrderGone};
    r->FallBack();
  } else {
    // If the order was filled in the meantime, finishing the record would wipe out a position the
    // player now holds.
    if (r->bOpenFilled || r->enTradeKind > tkShortOption) return {false, kOrderGone};
    // The record stays in the list; being finished, it drops out of both grids.
    r->bFinished = 1;
  }
  // Sent after the change, so windows that rebuild on it see the new state. The refusals above
  // return without it.
  host.BroadcastToWindows(kTradeListChangedCode);
  return {true, ""};
}
