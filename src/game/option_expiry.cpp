#include "game/option_expiry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "core/binary_io.h"
#include "core/number_text.h"
#include "core/saturating.h"
#include "game/game_state.h"
#include "game/option_settlement.h"
#include "game/stock_sale.h"
#include "options/index_settlement.h"
#include "options/option_units.h"
#include "trading/commission_share.h"

namespace {

// The figures of the contracts being settled (liSecQuantity of them).
struct SettledContracts {
  std::int32_t c = 0;            // contracts settled
  std::int32_t n = 0;            // their shares or index units
  double premiumValue = 0.0;     // PV: their premium at the opening
  double commissionShare = 0.0;  // CP: their share of the opening commission
};

SettledContracts Settled(const TradeRecordC& x) {
  SettledContracts s;
  s.c = x.liSecQuantity;
  s.n = OptionUnits(s.c, x.liMultiplier);
  s.premiumValue = s.n * x.dPrice;
  s.commissionShare = OpeningCommissionShare(x, s.c);
  return s;
}

double& Cash(RecordStep& step) { return step.state.PersonalInfo->dAvailCash; }

bool Short(const RecordStep& step, double old) {
  const double cash = step.state.PersonalInfo->dAvailCash;
  return cash < old && cash < 0;
}

// The step of another record of the trade list: its own company and series.
RecordStep StepFor(RecordStep& from, TradeRecordC& other) { return *StepOf(from.state, from.context, other); }

bool OpenPosition(const TradeRecordC& r) { return r.bOpenFilled && !r.bFinished; }

// A filled cash position (no margin) of kind 0 or, when asked, also of kind 3.
bool CashPosition(const TradeRecordC& r, bool withSaleOrders) {
  const bool kind = r.enTradeKind == tkLongEquity || (withSaleOrders && r.enTradeKind == tkSellStock);
  return OpenPosition(r) && kind && r.dMargin == 0;
}

// The same, in the stock with the symbol.
bool CashPositionOf(const TradeRecordC& r, const std::string& symbol, bool withSaleOrders) {
  return CashPosition(r, withSaleOrders) && r.sSymbol == symbol;
}

// "Expired: 10 Mar20ACME25 purchased calls " and the like.
std::string ExpiryLine(const TradeRecordC& x, const char* what) {
  return "Expired: " + IntToText(x.liQuantity) + " " + x.SeriesName() + " " + what + (x.bIsPut ? "puts " : "calls ");
}

// A new filled stock position appended to the trade list.
TradeRecordC& AppendSharePosition(RecordStep& step, std::int32_t shares, double price, double commission) {
  auto record = std::make_unique<TradeRecordC>();
  record->enTradeKind = tkLongEquity;
  record->bOpenFilled = 1;
  record->sSecurity = step.record.sSecurity;
  record->sSymbol = CutText(step.company.Stock.sSymbol, kRecordSymbolCapacity);
  // Its company is the one of the record it comes from.
  record->companyHint = step.record.companyHint;
  record->OpenDate = step.state.Timer->Today;
  record->liQuantity = shares;
  record->dPrice = price;
  record->dOpenComm = commission;
  TradeRecordC& added = *record;
  step.state.TradeRecords.push_back(std::move(record));
  return added;
}

// Pays for the settled contracts' shares at the strike, with the broker's
// commission on them, and records them as a new position carrying the
// contracts' share of the opening commission. The settlement is reported
// first; the payment moves with the shares' delivery.
void TakeUpAtStrike(RecordStep& step, const SettledContracts& s, double gain, const std::string& note) {
  TradeRecordC& x = step.record;
  x.dSecComm = step.state.Broker->StockCommission(s.n, x.dStrike);
  ReportSettlement(step, gain, note);
  Cash(step) -= static_cast<double>(s.c) * x.dStrike * x.liMultiplier + x.dSecComm;
  RecordSharesAtStrike(step, s.commissionShare);
}

// Runs one exercise of a cover search on R with the contracts it is given;
// R is finished when all its contracts went.
template <class Exercise>
void ExerciseAndFinish(RecordStep& step, TradeRecordC& R, std::int32_t contracts, std::uint8_t kind,
                       Exercise exercise) {
  R.liSecQuantity = contracts;
  R.SecDate = step.state.Timer->Today;
  R.enTradeKind = kind;
  const bool whole = R.liSecQuantity == R.liQuantity;
  RecordStep sub = StepFor(step, R);
  exercise(sub);
  if (whole) R.bFinished = 1;
}

// The shortfall covered by selling from stock positions at their market
// price; positions are taken in list order while the cash stays short.
void SellForShortfall(RecordStep& step, double old, bool sameStockOnly) {
  std::vector<std::unique_ptr<TradeRecordC>>& records = step.state.TradeRecords;
  for (std::size_t i = 0; i < records.size() && Short(step, old); ++i) {
    TradeRecordC& P = *records[i];
    const bool candidate = sameStockOnly ? CashPositionOf(P, step.record.sSymbol, true) : CashPosition(P, true);
    if (!candidate) continue;
    RecordStep sub = StepFor(step, P);
    const double orderPrice = P.dSecPrice;
    P.dSecPrice = sub.company.Stock.dLastTrade;
    StockSellCheck(P, sub.company.Stock);
    const std::int32_t shares = P.dSecPrice > 0 ? std::min(Nearest((old - Cash(step)) / P.dSecPrice), P.liQuantity) : 0;
    if (shares <= 0) {
      // Nothing to be had for these shares, or a shortfall below half a
      // share's price: the position stays as it was, with its order.
      P.dSecPrice = orderPrice;
      continue;
    }
    P.liSecQuantity = shares;
    P.SecDate = step.state.Timer->Today;
    P.enTradeKind = tkSellStock;
    if (sameStockOnly) P.dSecComm = 0.0;
    const bool whole = P.liSecQuantity == P.liQuantity;
    BookStockSale(sub, kCoverShortfallNote);
    if (whole) P.bFinished = 1;
  }
}

}  // namespace

void ExpireBought(RecordStep& step) {
  TradeRecordC& x = step.record;
  const double loss = -(x.liQuantity * x.dPrice * x.liMultiplier + x.dOpenComm);
  step.state.PersonalInfo->RecordTradeResult(loss);
  x.bFinished = 1;
  step.context.host.ReportEvent({GameEventKind::Expiry, &x, loss});
  step.context.host.AddCommentary(
      CutText(ExpiryLine(x, "purchased ") + "for loss (prem paid + comm) $ " + FloatToText(std::fabs(loss)),
              kDescribeTradeCapacity));
}

void ExpireWritten(RecordStep& step) {
  TradeRecordC& x = step.record;
  const double gain = x.liQuantity * x.dPrice * x.liMultiplier - x.dOpenComm;
  step.state.PersonalInfo->RecordTradeResult(gain);
  x.bFinished = 1;
  step.context.host.ReportEvent({GameEventKind::Expiry, &x, gain});
  step.context.host.AddCommentary(CutText(
      ExpiryLine(x, "sold ") + "for profit (prem rec'd - comm) $ " + FloatToText(gain), kDescribeTradeCapacity));
}

void SettleIndexOption(RecordStep& step, const std::string& note) {
  TradeRecordC& x = step.record;
  const SettledContracts s = Settled(x);
  const double level = IndexSettlementLevel(*step.state.IndexStats);
  const double old = Cash(step);
  x.dSecComm = step.state.Broker->IndexOptionCommission(s.c);
  const double perUnit = x.bIsPut ? x.dStrike - level : level - x.dStrike;
  const double payoff = perUnit * s.c * x.liMultiplier;
  double gain = 0.0;
  if (x.enTradeKind == tkExerciseCall || x.enTradeKind == tkExercisePut) {
    // Not limited at 0: exercising out of the money costs the player.
    const double net = payoff - x.dSecComm;
    Cash(step) += net;
    gain = net - (s.commissionShare + s.premiumValue);
    ReportSettlement(step, gain, note);
  } else {
    Cash(step) -= payoff + x.dSecComm;
    gain = s.premiumValue - s.commissionShare - payoff - x.dSecComm;
    ReportSettlement(step, gain, note);
    if (Short(step, old)) {
      if (x.enTradeKind == tkCalledFrom)
        ExerciseIndexCallsToCover(step, old);
      else
        ExerciseIndexPutsToCover(step, old);
    }
    if (Short(step, old)) SellSharesForShortfall(step, old);
  }
  const std::string line = SettleClosingQuietly(step, gain, note);
  if (!line.empty()) step.context.host.AddCommentary(line);
}

void TakeUpShares(RecordStep& step) {
  TradeRecordC& x = step.record;
  const SettledContracts s = Settled(x);
  const double old = Cash(step);
  const double gain =
      x.enTradeKind == tkExerciseCall ? -(s.commissionShare + s.premiumValue) : s.premiumValue - s.commissionShare;
  TakeUpAtStrike(step, s, gain, "");
  const std::string line = SettleClosingQuietly(step, gain, "");
  if (Short(step, old)) ExercisePutsToCover(step, old);
  if (Short(step, old)) SellForShortfall(step, old, true);
  if (Short(step, old)) SellSharesForShortfall(step, old);
  if (!line.empty()) step.context.host.AddCommentary(line);
}

void DeliverShares(RecordStep& step) {
  TradeRecordC& x = step.record;
  const SettledContracts s = Settled(x);
  const double gain =
      x.enTradeKind == tkCalledFrom ? s.premiumValue - s.commissionShare : -(s.premiumValue + s.commissionShare);
  // The delivery's commission is charged on the sales of the delivered
  // positions; the option itself pays none, whatever the order estimated.
  x.dSecComm = 0.0;
  ReportSettlement(step, gain, "");
  const std::string& symbol = x.sSymbol;
  std::vector<std::unique_ptr<TradeRecordC>>& records = step.state.TradeRecords;

  std::int64_t owned = 0;
  for (const auto& r : records) {
    if (CashPositionOf(*r, symbol, false)) owned += r->liQuantity;
  }
  // The player's own in-the-money calls on the stock are exercised first.
  const double marketPrice = step.company.Stock.dLastTrade;
  for (std::size_t i = 0; i < records.size() && owned < s.n; ++i) {
    TradeRecordC& R = *records[i];
    if (!OpenPosition(R) || R.enTradeKind != tkLongOption || R.bIsPut || R.sSymbol != symbol ||
        !(R.dStrike < marketPrice) || R.liMultiplier <= 0) {
      continue;
    }
    const std::int32_t contracts = std::min(Nearest(static_cast<double>(s.n - owned) / R.liMultiplier), R.liQuantity);
    if (contracts <= 0) continue;
    ExerciseAndFinish(step, R, contracts, tkExerciseCall, ExerciseCallsToCover);
    owned += static_cast<std::int64_t>(contracts) * R.liMultiplier;
  }
  if (owned < s.n) BuySharesToCover(step, static_cast<std::int32_t>(s.n - owned));

  // The delivery, from the oldest positions first, at the strike; the
  // commission on the whole delivery is split between them.
  const double commission = step.state.Broker->StockCommission(s.n, x.dStrike);
  std::int32_t remaining = s.n;
  for (std::size_t i = 0; i < records.size() && remaining > 0; ++i) {
    TradeRecordC& P = *records[i];
    if (!CashPositionOf(P, symbol, false)) continue;
    P.dSecPrice = x.dStrike;
    P.SecDate = step.state.Timer->Today;
    P.liSecQuantity = std::min(P.liQuantity, remaining);
    P.dSecComm = CommissionShare(commission, s.n, P.liSecQuantity);
    const std::int32_t sold = P.liSecQuantity;
    const bool whole = sold == P.liQuantity;
    RecordStep sub = StepFor(step, P);
    BookStockSale(sub, kCoverExercisedNote, GameEventKind::Delivery);
    // Held within range: a damaged file's position may hold fewer than no
    // shares, which would raise the count past the 32-bit limit.
    remaining = SaturatingAdd(remaining, -static_cast<std::int64_t>(sold));
    if (whole) P.bFinished = 1;
  }
  SettleClosing(step, gain, "");
}

void RecordSharesAtStrike(RecordStep& step, double commission) {
  TradeRecordC& x = step.record;
  const std::int32_t shares = OptionUnits(x.liSecQuantity, x.liMultiplier);
  TradeRecordC& added = AppendSharePosition(step, shares, x.dStrike, commission);
  x.PostToTicker(*step.state.Ticker);
  step.company.Stock.RecordTrade(x.dStrike, shares, step.state.Timer->Today);
  // The commission carried over is the option's, already counted in the
  // broker's total when the option was bought or written.
  GameEvent delivery{GameEventKind::Delivery};
  delivery.amount = x.dSecComm;
  added.DescribeTrade(step.context.host, kCoverExercisedNote, 0.0, delivery);
}

void BuySharesToCover(RecordStep& step, std::int32_t shares) {
  // Raised to whole lots; a quantity near the 32-bit limit (only from a
  // damaged file) stops at the last whole lot instead of wrapping.
  constexpr std::int64_t kLargestLot = std::numeric_limits<std::int32_t>::max() / kLotShares * kLotShares;
  const std::int64_t wanted = (static_cast<std::int64_t>(shares) + kLotShares - 1) / kLotShares * kLotShares;
  const auto bought = static_cast<std::int32_t>(std::min(wanted, kLargestLot));
  const double price = step.company.Stock.dLastTrade;
  const double commission = step.state.Broker->StockCommission(bought, price);
  TradeRecordC& added = AppendSharePosition(step, bought, price, commission);
  step.record.PostToTicker(*step.state.Ticker);
  step.company.Stock.RecordTrade(price, bought, step.state.Timer->Today);
  step.state.Broker->dTotalCommission += commission;
  Cash(step) -= bought * price + commission;
  added.DescribeTrade(step.context.host, kCoverExercisedNote, 0.0);
}

void ExerciseCallsToCover(RecordStep& step) {
  TradeRecordC& R = step.record;
  R.enTradeKind = tkExerciseCall;
  const SettledContracts s = Settled(R);
  const double gain = -(s.commissionShare + s.premiumValue);
  TakeUpAtStrike(step, s, gain, kCoverExercisedNote);
  SettleClosing(step, gain, kCoverExercisedNote);
}

void ExercisePutsToCover(RecordStep& step, double old) {
  const TradeRecordC& x = step.record;
  const double contractValue = static_cast<double>(x.liMultiplier) * x.dStrike;
  if (contractValue <= 0) return;
  std::vector<std::unique_ptr<TradeRecordC>>& records = step.state.TradeRecords;
  for (std::size_t i = 0; i < records.size() && Short(step, old); ++i) {
    TradeRecordC& R = *records[i];
    if (!OpenPosition(R) || R.bIsIndex || R.enTradeKind != tkLongOption || !R.bIsPut || R.sSymbol != x.sSymbol) {
      continue;
    }
    const std::int32_t contracts = std::min(R.liQuantity, Nearest((old - Cash(step)) / contractValue));
    if (contracts <= 0) continue;
    ExerciseAndFinish(step, R, contracts, tkExercisePut, DeliverShares);
  }
}

namespace {

void ExerciseIndexToCover(RecordStep& step, double old, bool calls) {
  const TradeRecordC& x = step.record;
  const double level = IndexSettlementLevel(*step.state.IndexStats);
  const double contractValue = (calls ? level - x.dStrike : x.dStrike - level) * x.liMultiplier;
  if (contractValue <= 0) return;
  std::vector<std::unique_ptr<TradeRecordC>>& records = step.state.TradeRecords;
  for (std::size_t i = 0; i < records.size() && Short(step, old); ++i) {
    TradeRecordC& R = *records[i];
    const bool inTheMoney = calls ? R.dStrike < level : R.dStrike > level;
    if (!OpenPosition(R) || !R.bIsIndex || R.enTradeKind != tkLongOption || (R.bIsPut != 0) == calls ||
        R.sSymbol != x.sSymbol || !inTheMoney) {
      continue;
    }
    const std::int32_t contracts = std::min(R.liQuantity, Nearest((old - Cash(step)) / contractValue));
    if (contracts <= 0) continue;
    ExerciseAndFinish(step, R, contracts, calls ? tkExerciseCall : tkExercisePut,
                      [](RecordStep& sub) { SettleIndexOption(sub, kCoverShortfallNote); });
  }
}

}  // namespace

void ExerciseIndexCallsToCover(RecordStep& step, double old) { ExerciseIndexToCover(step, old, true); }

void ExerciseIndexPutsToCover(RecordStep& step, double old) { ExerciseIndexToCover(step, old, false); }

void SellSharesForShortfall(RecordStep& step, double old) { SellForShortfall(step, old, false); }
