#include "game/order_execution.h"

#include <array>
#include <bit>

#include "core/date.h"
#include "core/rounding.h"
#include "game/game_state.h"
#include "game/margin.h"
#include "game/notification_codes.h"
#include "game/order_lapse.h"
#include "game/stock_sale.h"
#include "market/company_index.h"
#include "trading/affordable_count.h"

namespace {

constexpr int kFillGateDraws = 10;
constexpr int kFillGateShutBelow = 2;
constexpr double kBandAbove = 1.05;
constexpr double kBandBelow = 0.95;
constexpr double kEighthsAbovePrice = 3.0;

// The order price p held within the band around the market reference.
double BandPrice(double p, const StockC& stock) {
  const double reference = MarketReference(stock);
  double held = p;
  if (kBandAbove * reference < p)
    held = kBandAbove * reference;
  else if (kBandBelow * reference > p)
    held = kBandBelow * reference;
  if (held == p) return p;
  return held > kEighthsAbovePrice ? RoundUpToEighth(held) : RoundUpToTwentieth(held);
}

// The company a search found, else the last company of the list.
CompanyC* RecordCompanyOr(CompanyC* found, GameState& state) {
  if (found) return found;
  return state.Companies.empty() ? nullptr : state.Companies.back().get();
}

RecordStep StepOn(CompanyC& company, GameState& state, GameContext& context, TradeRecordC& record) {
  OptnSeriesCntrC& container = record.bIsIndex ? *state.IndexOptions : company.EquityOptions;
  return RecordStep{state, context, record, company, container};
}

// The fields a record's daily step may change in it; the step leaves the
// rest (texts, limits, option series and every date but the secondary
// order's) as it was. Compared as they are saved.
class StepFields {
 public:
  explicit StepFields(const TradeRecordC& r)
      : reals_(Reals(r)),
        liQuantity_(r.liQuantity),
        liSecQuantity_(r.liSecQuantity),
        bFinished_(r.bFinished),
        enTradeKind_(r.enTradeKind),
        bOpenFilled_(r.bOpenFilled),
        secDate_(r.SecDate) {}

  // The record's fields are still these.
  bool Unchanged(const TradeRecordC& r) const {
    // Bit for bit, as the numbers are saved.
    if (Reals(r) != reals_) return false;
    return r.liQuantity == liQuantity_ && r.liSecQuantity == liSecQuantity_ && r.bFinished == bFinished_ &&
           r.enTradeKind == enTradeKind_ && r.bOpenFilled == bOpenFilled_ && r.SecDate.SavesAs(secDate_);
  }

 private:
  using RealBits = std::array<std::uint64_t, 6>;
  static RealBits Reals(const TradeRecordC& r) {
    return {std::bit_cast<std::uint64_t>(r.dPrice),    std::bit_cast<std::uint64_t>(r.dOpenComm),
            std::bit_cast<std::uint64_t>(r.dSecPrice), std::bit_cast<std::uint64_t>(r.dSecComm),
            std::bit_cast<std::uint64_t>(r.dMargin),   std::bit_cast<std::uint64_t>(r.dLoan)};
  }

  RealBits reals_;
  std::int32_t liQuantity_;
  std::int32_t liSecQuantity_;
  std::uint8_t bFinished_;
  std::uint8_t enTradeKind_;
  std::uint8_t bOpenFilled_;
  DateC secDate_;
};

// Runs the record's step on its company (none only when there are no
// companies) and announces it to the windows when it changed the record.
void ProcessOn(CompanyC* company, GameState& state, GameContext& context, TradeRecordC& record,
               const TradeKindTable& steps) {
  if (!company) return;
  RecordStep step = StepOn(*company, state, context, record);
  const StepFields before(record);
  steps[record.enTradeKind](step);
  if (!before.Unchanged(record)) context.host.BroadcastToWindows(kTradeListChangedCode);
}

// The first company with the record's stock symbol, else none. Where the
// symbols are unique, the company the record's hint points to is it when its
// symbol matches: the day's pass finds most records' companies without a search.
CompanyC* HintedCompany(const CompanyIndex& companies, bool unique, GameState& state, TradeRecordC& record) {
  const auto& list = state.Companies;
  if (unique && record.companyHint < list.size() && list[record.companyHint]->Stock.sSymbol == record.sSymbol)
    return list[record.companyHint].get();
  const std::size_t position = companies.SymbolPosition(record.sSymbol);
  if (position == CompanyIndex::kNone) return nullptr;
  if (unique) record.companyHint = static_cast<std::uint32_t>(position);
  return list[position].get();
}

// The kind test also guards the table lookup in ProcessWith, where a larger kind would index past
// the end of the array.
bool Unprocessed(const TradeRecordC& record) { return record.bFinished || record.enTradeKind >= kTradeKindCount; }

}  // namespace

CompanyC* FindRecordCompany(GameState& state, const std::string& symbol) {
  return RecordCompanyOr(CompanyWithSymbol(state.Companies, symbol), state);
}

std::optional<RecordStep> StepOf(GameState& state, GameContext& context, TradeRecordC& record) {
  CompanyC* company = FindRecordCompany(state, record.sSymbol);
  if (!company) return std::nullopt;
  return StepOn(*company, state, context, record);
}

bool FillGateOpens(GameContext& context) {
  context.Reseed();
  return context.Random(kFillGateDraws) >= kFillGateShutBelow;
}

double MarketReference(const StockC& stock) {
  double sum = 0.0;
  // Entry 0 is skipped, and at least six daily records must exist. Closes of 10, 11, 12, 13 and 14
  // give 60 / 5 = 12.
  for (std::size_t k = 1; k <= 5; ++k) sum += stock.DailyRecords[k].dClose;
  return sum / 5.0;
}

bool StockBuyCheck(TradeRecordC& record, const StockC& stock) {
  const double p = BandPrice(record.dPrice, stock);
  // A limit of 0 or less means no limit. The limit is held against the banded price: an order at
  // 50 with a reference of 40 becomes 42, which passes a limit of 43 but fails one of 41, leaving
  // dPrice at 50.
  if (record.dPriceLimit > 0 && p > record.dPriceLimit) return false;
  record.dPrice = p;
  return true;
}

bool StockSellCheck(TradeRecordC& record, const StockC& stock) {
  const double p = BandPrice(record.dSecPrice, stock);
  if (record.dPriceLimit > 0 && p < record.dPriceLimit) return false;
  record.dSecPrice = p;
  return true;
}

bool FillStockPurchase(RecordStep& step) {
  TradeRecordC& r = step.record;
  BrokerC& broker = *step.state.Broker;
  double& cash = step.state.PersonalInfo->dAvailCash;
  const std::int32_t ordered = r.liQuantity;
  r.dOpenComm = broker.StockCommission(r.liQuantity, r.dPrice);
  const double cost = r.liQuantity * r.dPrice + r.dOpenComm;
  // Shares in whole lots and their own commission.
  const auto lotsCost = [&](std::int32_t lots) {
    const std::int32_t shares = lots * kLotShares;
    return shares * r.dPrice + broker.StockCommission(shares, r.dPrice);
  };

  if ((r.dMargin > 0 && cash >= r.dMargin) || cash >= cost) {
    // The margin is whatever the fill price requires; 0 makes it a cash purchase.
    if (r.dMargin > 0) r.dMargin = broker.MarginRequired(r.liQuantity, r.dPrice);
    if (r.dMargin > 0) {
      r.dLoan = broker.LoanValue(r.liQuantity, r.dPrice, r.dMargin);
      cash -= r.dMargin + r.dOpenComm;
    } else {
      r.dLoan = 0.0;
      cash -= cost;
    }
  } else if (r.enFillHow == fhAnyPart && r.dPrice > 0) {
    // Any part: the most whole lots below the order that the cash pays for
    // with their own commission; less than a lot waits as it was given.
    const std::int32_t lots = LargestAffordableCount((r.liQuantity - 1) / kLotShares, cash, lotsCost);
    if (lots < 1) return false;
    r.liQuantity = lots * kLotShares;
    r.dMargin = 0.0;
    r.dLoan = 0.0;
    r.dOpenComm = broker.StockCommission(r.liQuantity, r.dPrice);
    cash -= r.liQuantity * r.dPrice + r.dOpenComm;
  } else {
    return false;
  }

  // Filled first, so that the ticker, which shows only filled trades, gets it.
  r.bOpenFilled = 1;
  r.PostToTicker(*step.state.Ticker);
  step.company.Stock.RecordTrade(r.dPrice, r.liQuantity, step.state.Timer->Today);
  broker.dTotalCommission += r.dOpenComm;
  GameEvent fill;
  fill.ordered = ordered;
  r.DescribeTrade(step.context.host, "", 0.0, fill);
  return true;
}

void StockPurchaseStep(RecordStep& step) {
  TradeRecordC& r = step.record;
  const TimerC& timer = *step.state.Timer;
  if (r.bOpenFilled) {
    if (timer.Today.bDayOfWeek == DateC::kThursday) WeeklyMarginCheck(step);
    return;
  }
  if (!r.OpeningOrderValid(timer)) {
    ReportLapse(step, TimeLimitLapse(r));
    r.bFinished = 1;
    return;
  }
  if (StockBuyCheck(r, step.company.Stock) && FillGateOpens(step.context)) FillStockPurchase(step);
}

void StockSaleStep(RecordStep& step) {
  TradeRecordC& r = step.record;
  if (!r.SecondaryOrderValid(*step.state.Timer) || !r.SecondaryQuantityValid()) {
    ReportLapse(step, SecondaryLapse(r, *step.state.Timer, false));
    r.FallBack();
    return;
  }
  if (!StockSellCheck(r, step.company.Stock) || !FillGateOpens(step.context)) return;
  const bool wholePosition = r.liSecQuantity == r.liQuantity;
  SettleStockSale(step);
  if (wholePosition) r.bFinished = 1;
}

void ProcessTradeRecord(TradeRecordC& record, GameState& state, GameContext& context, const TradeKindTable& steps) {
  if (Unprocessed(record)) return;
  ProcessOn(FindRecordCompany(state, record.sSymbol), state, context, record, steps);
}

void ProcessTradeRecords(GameState& state, GameContext& context, const TradeKindTable& steps) {
  // The companies stay as they are for the whole pass: one index finds each
  // record's company, made only where a record's hint misses or the symbols
  // are not the ones of the day before.
  const CompanyIndex companies(state.Companies);
  const bool unique = state.CompanySymbols.Of(state.Companies, companies);
  // By index, re-reading the size: settlements may append records, and
  // those are processed by the same pass.
  for (std::size_t i = 0; i < state.TradeRecords.size(); ++i) {
    TradeRecordC& record = *state.TradeRecords[i];
    if (Unprocessed(record)) continue;
    ProcessOn(RecordCompanyOr(HintedCompany(companies, unique, state, record), state), state, context, record, steps);
  }
}
