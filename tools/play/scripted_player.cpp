#include "scripted_player.h"

#include <iterator>
#include <memory>

#include "core/rounding.h"
#include "game/game_state.h"

namespace {

constexpr std::int32_t kLot = 100;
// Steps through the companies in an order that differs from the list's.
constexpr std::size_t kCompanyStride = 7;
enum Script { kCashPosition, kAnyPartBuyOrder, kDayBuyOrder, kSaleAtMarket, kMarginPosition, kCallPosition };
// The mix of records, taken in turn. Sales of positions bought below the
// market outnumber the calls, which mostly expire at a loss, and the margin
// positions, so that the game lasts its five years.
constexpr Script kMix[] = {kCashPosition,   kAnyPartBuyOrder, kSaleAtMarket, kDayBuyOrder,
                           kMarginPosition, kSaleAtMarket,    kCallPosition, kSaleAtMarket};
constexpr double kBoughtBelowMarket = 0.8;
// A buy limit the market, held within 5 % of its recent closes, often meets.
constexpr double kJustBelowMarket = 0.97;
// Limits that the market, held within 5 % of its recent closes, never meets.
constexpr double kFarBelowMarket = 0.5;
constexpr double kFarAboveMarket = 2.0;

void Date(DateC& date, const DateC& today) {
  date.CopyDateFrom(today);
  date.RefreshText();
}

void Filled(TradeRecordC& r, const CompanyC& company) {
  r.bOpenFilled = 1;
  r.liQuantity = kLot;
  r.dPrice = RoundUpToEighth(company.Stock.dLastTrade * kBoughtBelowMarket);
  r.enTimeLimit = tlGoodTillCancelled;
}

std::unique_ptr<TradeRecordC> ScriptedRecord(const GameState& state, std::size_t number, ScriptedPrices prices) {
  const bool waiting = prices == ScriptedPrices::AwayFromTheMarket;
  const CompanyC& company = *state.Companies[(number * kCompanyStride) % state.Companies.size()];
  const DateC& today = state.Timer->Today;
  const double last = company.Stock.dLastTrade;
  auto r = std::make_unique<TradeRecordC>();
  r->sSecurity = company.sName;
  r->sSymbol = company.Stock.sSymbol;
  Date(r->OpenDate, today);
  switch (kMix[number % std::size(kMix)]) {
    case kCashPosition: Filled(*r, company); break;
    case kAnyPartBuyOrder:
      r->liQuantity = 2 * kLot;
      r->dPriceLimit = RoundUpToEighth(last * (waiting ? kFarBelowMarket : kJustBelowMarket));
      r->enTimeLimit = tlGoodTillCancelled;
      r->enFillHow = fhAnyPart;
      break;
    case kDayBuyOrder:
      // Far below the market: it lapses after its day.
      r->liQuantity = kLot;
      r->dPriceLimit = RoundUpToEighth(last * kFarBelowMarket);
      break;
    case kSaleAtMarket:
      Filled(*r, company);
      r->enTradeKind = tkSellStock;
      r->liSecQuantity = kLot;
      r->dSecPrice = last;
      if (waiting) r->dPriceLimit = RoundUpToEighth(last * kFarAboveMarket);
      Date(r->SecDate, today);
      break;
    case kMarginPosition:
      Filled(*r, company);
      r->dMargin = state.Broker->MarginRequired(kLot, r->dPrice);
      r->dLoan = state.Broker->LoanValue(kLot, r->dPrice, r->dMargin);
      break;
    case kCallPosition: {
      const OptSeriesC& series = company.EquityOptions.At(1);
      r->enTradeKind = tkLongOption;
      r->bOpenFilled = 1;
      r->liQuantity = 1;
      r->dPrice = series.dLastPremium;
      r->enTimeLimit = tlGoodTillCancelled;
      r->iSeries = 1;
      r->dStrike = series.dStrike;
      r->liMultiplier = series.liMultiplier;
      r->ExpiryDate = series.ExpiryDate;
      r->LastTradeDate = series.LastTradeDate;
      break;
    }
  }
  return r;
}

}  // namespace

void TopUpTradeRecords(GameState& state, std::size_t count, ScriptedPrices prices) {
  if (state.Companies.empty()) return;
  // Numbered on from the days played, so that each top-up starts elsewhere
  // in the mix and on another company.
  std::size_t number = state.Timer->iDaysPlayed;
  while (state.TradeRecords.size() < count) state.TradeRecords.push_back(ScriptedRecord(state, number++, prices));
}
