#include "game/option_trading.h"

#include "game/game_state.h"
#include "game/option_expiry.h"
#include "game/option_settlement.h"
#include "game/order_lapse.h"
#include "options/option_pricing.h"
#include "trading/affordable_count.h"
#include "trading/commission_share.h"

namespace {

// Days before the last trading day within which a closing order is priced by
// what the option stands in the money.
constexpr int kNearLastDayDays = 2;

bool PastExpiry(const RecordStep& step) { return step.state.Timer->Today.IsLaterThan(step.record.ExpiryDate); }

// The opening order of kind 1 or 2: lapses, expires or is tried.
void OpeningOrderStep(RecordStep& step, bool (*check)(TradeRecordC&, const OptSeriesC&), bool (*fill)(RecordStep&)) {
  TradeRecordC& r = step.record;
  if (!r.OpeningOrderValid(*step.state.Timer) || PastExpiry(step)) {
    ReportLapse(step, r.OpeningOrderValid(*step.state.Timer) ? LapseReason::Expired : TimeLimitLapse(r));
    r.bFinished = 1;
    return;
  }
  OptSeriesC* series = RecordSeries(step);
  if (series && check(r, *series) && FillGateOpens(step.context)) fill(step);
}

}  // namespace

bool OptionBuyCheck(TradeRecordC& record, const OptSeriesC& series) {
  const double p = PremiumFillPrice(series.dLastPremium, record.dPrice);
  if (record.dPriceLimit > 0 && p > record.dPriceLimit) return false;
  record.dPrice = p;
  return true;
}

bool OptionWriteCheck(TradeRecordC& record, const OptSeriesC& series) {
  const double p = PremiumFillPrice(series.dLastPremium, record.dPrice);
  if (record.dPriceLimit > 0 && p < record.dPriceLimit) return false;
  record.dPrice = p;
  return true;
}

bool ClosingCheck(TradeRecordC& record, const OptSeriesC& series, const TimerC& timer, double underlyingPrice) {
  double p = PremiumFillPrice(series.dLastPremium, record.dSecPrice);
  const DateC& today = timer.Today;
  if (today.IsLaterThan(record.LastTradeDate)) return false;
  if (record.LastTradeDate.DaysSince(today) <= kNearLastDayDays) {
    p = ClosingPriceNearLastDay(record.bIsPut != 0, underlyingPrice, record.dStrike);
  }
  if (record.dPriceLimit > 0) {
    if (record.enTradeKind == tkClosingSale && p < record.dPriceLimit) return false;
    if (record.enTradeKind == tkClosingPurchase && p > record.dPriceLimit) return false;
  }
  record.dSecPrice = p;
  return true;
}

double UnderlyingPrice(const RecordStep& step) {
  return step.record.bIsIndex ? step.state.IndexStats->DailyLevels[0] : step.company.Stock.dLastTrade;
}

namespace {

// Books a filled opening option order: marked filled first, so that the
// ticker, which shows only filled trades, gets it; then the series' trade,
// the commission and the commentary line; `ordered` the quantity the order
// asked for.
void BookOpeningFill(RecordStep& step, std::int32_t ordered) {
  TradeRecordC& r = step.record;
  r.bOpenFilled = 1;
  r.PostToTicker(*step.state.Ticker);
  if (OptSeriesC* series = RecordSeries(step)) {
    series->RecordOptionTrade(step.state.Timer->Today, r.enTradeKind, r.liQuantity, r.dPrice);
  }
  step.state.Broker->dTotalCommission += r.dOpenComm;
  GameEvent fill;
  fill.ordered = ordered;
  r.DescribeTrade(step.context.host, "", 0.0, fill);
}

// The cost of buying some contracts of the record at its premium: their price
// and their own commission.
double PurchaseCost(const BrokerC& broker, const TradeRecordC& r, std::int32_t contracts) {
  const double contractPrice = static_cast<double>(r.liMultiplier) * r.dPrice;
  return contracts * contractPrice + OptionCommission(broker, r, contracts, r.dPrice);
}

// The most contracts, below the ordered quantity, whose cost the cash covers;
// 0 when not even one contract is covered.
std::int32_t AffordableContracts(const BrokerC& broker, const TradeRecordC& r, double cash) {
  return LargestAffordableCount(r.liQuantity - 1, cash,
                                [&](std::int32_t contracts) { return PurchaseCost(broker, r, contracts); });
}

}  // namespace

bool FillOptionPurchase(RecordStep& step) {
  TradeRecordC& r = step.record;
  BrokerC& broker = *step.state.Broker;
  double& cash = step.state.PersonalInfo->dAvailCash;
  const std::int32_t ordered = r.liQuantity;
  r.dOpenComm = OptionCommission(broker, r, r.liQuantity, r.dPrice);
  double cost = PurchaseCost(broker, r, r.liQuantity);
  if (cash < cost && r.enFillHow == fhAnyPart) {
    // Any part: the largest count the cash pays for; an order of which not
    // even one contract is covered waits as it was given.
    const std::int32_t affordable = AffordableContracts(broker, r, cash);
    if (affordable < 1) return false;
    r.liQuantity = affordable;
    r.dOpenComm = OptionCommission(broker, r, affordable, r.dPrice);
    cost = PurchaseCost(broker, r, affordable);
  }
  if (cash < cost) return false;
  cash -= cost;
  BookOpeningFill(step, ordered);
  return true;
}

bool FillOptionWrite(RecordStep& step) {
  TradeRecordC& r = step.record;
  BrokerC& broker = *step.state.Broker;
  double& cash = step.state.PersonalInfo->dAvailCash;
  r.dOpenComm = OptionCommission(broker, r, r.liQuantity, r.dPrice);
  const double premium = static_cast<double>(r.liQuantity) * r.liMultiplier * r.dPrice;
  // A smaller quantity would bring in even less premium: all or nothing.
  if (cash + premium < r.dOpenComm) return false;
  cash += premium - r.dOpenComm;
  BookOpeningFill(step, r.liQuantity);
  return true;
}

void SettleOptionClose(RecordStep& step) {
  TradeRecordC& r = step.record;
  double& cash = step.state.PersonalInfo->dAvailCash;
  const std::int32_t S = r.liSecQuantity;
  r.dSecComm = OptionCommission(*step.state.Broker, r, S, r.dSecPrice);
  const double units = static_cast<double>(S) * r.liMultiplier;
  const double value = units * r.dSecPrice;
  const double commissionShare = OpeningCommissionShare(r, S);
  const double opening = units * r.dPrice;
  double gain = 0.0;
  if (r.enTradeKind == tkClosingSale) {
    gain = value - commissionShare - r.dSecComm - opening;
    cash += value - r.dSecComm;
  } else {
    gain = opening - value - commissionShare - r.dSecComm;
    cash -= value + r.dSecComm;
  }
  ReportSettlement(step, gain, "");
  SettleClosing(step, gain, "");
}

bool AssignmentCheck(RecordStep& step) {
  TradeRecordC& r = step.record;
  const double underlying =
      r.bIsIndex ? step.state.IndexStats->DailyLevels[1] : step.company.Stock.DailyRecords[1].dHigh;
  const bool assigned = r.bIsPut ? r.dStrike > underlying : underlying > r.dStrike;
  if (!assigned) return false;
  r.SecDate = step.state.Timer->Today;
  r.liSecQuantity = r.liQuantity;
  r.enTradeKind = r.bIsPut ? tkPutTo : tkCalledFrom;
  return true;
}

void BoughtOptionStep(RecordStep& step) {
  if (!step.record.bOpenFilled) {
    OpeningOrderStep(step, OptionBuyCheck, FillOptionPurchase);
  } else if (PastExpiry(step)) {
    ExpireBought(step);
  }
}

void WrittenOptionStep(RecordStep& step) {
  if (!step.record.bOpenFilled) {
    OpeningOrderStep(step, OptionWriteCheck, FillOptionWrite);
  } else if (PastExpiry(step)) {
    ExpireWritten(step);
  } else {
    AssignmentCheck(step);
  }
}

void ClosingOrderStep(RecordStep& step) {
  TradeRecordC& r = step.record;
  const TimerC& timer = *step.state.Timer;
  // After the last trading day the position is back to itself; its expiry
  // follows under that kind on a later day.
  if (!r.SecondaryOrderValid(timer) || timer.Today.IsLaterThan(r.LastTradeDate) || !r.SecondaryQuantityValid()) {
    ReportLapse(step, SecondaryLapse(r, timer, true));
    r.FallBack();
    return;
  }
  OptSeriesC* series = RecordSeries(step);
  if (!series || !ClosingCheck(r, *series, timer, UnderlyingPrice(step)) || !FillGateOpens(step.context)) return;
  const bool wholePosition = r.liSecQuantity == r.liQuantity;
  SettleOptionClose(step);
  if (wholePosition) r.bFinished = 1;
}

void SettlementOrderStep(RecordStep& step) {
  TradeRecordC& r = step.record;
  if (!r.SecondaryOrderValid(*step.state.Timer) || !r.SecondaryQuantityValid()) {
    ReportLapse(step, SecondaryLapse(r, *step.state.Timer, false));
    r.FallBack();
    return;
  }
  const bool bought = r.enTradeKind == tkExerciseCall || r.enTradeKind == tkExercisePut;
  if (PastExpiry(step)) {
    if (bought)
      ExpireBought(step);
    else
      ExpireWritten(step);
    return;
  }
  if (!FillGateOpens(step.context)) return;
  const bool wholePosition = r.liSecQuantity == r.liQuantity;
  if (r.bIsIndex) {
    SettleIndexOption(step, "");
  } else if (r.enTradeKind == tkCalledFrom || r.enTradeKind == tkExercisePut) {
    DeliverShares(step);
  } else {
    TakeUpShares(step);
  }
  if (wholePosition) r.bFinished = 1;
}
