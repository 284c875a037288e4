/*
 * Works out what closing or exercising an option position would cost or bring in, as rows and
 * notes of a QuickAnalysis, together with the commission the resulting order will carry.
 * ClosingMarketFor first gathers the market figures into a plain ClosingMarket.
 * ClosingQuickAnalysis then picks one of four calculations, by action and by whether the
 * underlying is the index, and that calculation fills the result it is handed. The record, the
 * market and the broker are only read, so an analysis can be repeated for other quantities or
 * premiums without touching the game.
 */
#include "game/closing_analysis.h"

#include <cmath>

#include "core/number_text.h"
#include "core/rounding.h"
#include "game/game_state.h"
#include "game/option_settlement.h"
#include "game/trade_record_lookup.h"
#include "market/company.h"
#include "options/index_settlement.h"
#include "options/option_units.h"
#include "trading/broker.h"
#include "trading/commission_share.h"
#include "trading/trade_record.h"

namespace {

const char* const kCancelsSecondary = "Existing secondary order will be cancelled";

// A positive liSecQuantity means the position already carries a secondary order, which the new one
// would replace.
void AddCancelNotice(QuickAnalysis& a, const TradeRecordC& X) {
  if (X.liSecQuantity > 0) a.AddLine(22, kCancelsSecondary);
}

// Both directions share the same four amounts and differ in sign and caption. With 2 contracts,
// dPrice 3, multiplier 100, closing premium 5 and commissions of 20 and 25, a sale nets 1000 - 20
// - 600 - 25 = 355, while a purchase nets 600 - 20 - 1000 - 25 = -445.
void ClosingTrade(ClosingAnalysis& result, const TradeRecordC& X, bool sale, std::int32_t c, double p,
                  const ClosingMarket& market, const BrokerC& broker) {
  QuickAnalysis& a = result.analysis;
  const std::int32_t k = X.liMultiplier;
  const double R13 = static_cast<double>(c) * X.dPrice * k;
  // The opening commission belongs to the whole position, so the contracts being closed are
  // charged their share of it.
  const double R14 = OpeningCommissionShare(X, c);
  const double R15 = static_cast<double>(c) * p * k;
  const double R16 = OptionCommission(broker, X, c, p);
  a.AddRow(13, sale ? "- Premium paid:" : "+ Premium rec'd:", R13);
  a.AddRow(14, "- Opening comm:", R14);
  a.AddRow(15, sale ? "+ Closing premium rec'd:" : "- Closing premium paid:", R15);
  a.AddRow(16, "- Closing comm:", R16);
  AddNetRow(a, 17, sale ? R15 - R14 - R13 - R16 : R13 - R14 - R15 - R16);
  a.AddLine(21, "Last premium paid $ " + FloatToText(market.lastPremium) + " for this series");
  AddCancelNotice(a, X);
  result.orderCommission = R16;
}

// Exercising a call turns premium, strike and both commissions into the cost of stock, so the last
// row is a total and not a net. For 200 shares with 600 premium, 20 and 90 commission and a strike
// of 50, the total is 600 + 20 + 10000 + 90 = 10710, or 53.55 a share before RoundUpToEighth.
void EquityCallExercise(ClosingAnalysis& result, const TradeRecordC& X, std::int32_t c, const ClosingMarket& market,
                        const BrokerC& broker) {
  QuickAnalysis& a = result.analysis;
  const std::int32_t n = OptionUnits(c, X.liMultiplier);
  const double R13 = n * X.dPrice;
  const double R14 = OpeningCommissionShare(X, c);
  const double R15 = static_cast<double>(c) * X.dStrike * X.liMultiplier;
  const double R16 = broker.StockCommission(n, X.dStrike);
  const double R17 = R13 + R14 + R15 + R16;
  a.AddRow(13, "+ Premium paid:", R13);
  a.AddRow(14, "+ Opening comm:", R14);
  a.AddRow(15, "+ Buy at strike:", R15);
  a.AddRow(16, "+ Comm to exercise:", R16);
  a.AddRow(17, "= Total paid:", R17);
  a.AddLine(20, "Effective purchase price is $ " + FloatToText(RoundUpToEighth(UnitPrice(R17, n))));
  a.AddLine(21, market.stockSymbol + " last traded at $ " + FloatToText(market.lastTrade));
  AddCancelNotice(a, X);
  result.orderCommission = R16;
}

// Exercising a put needs stock to deliver, so the rows first add up the option and the stock, then
// set the strike proceeds against them. With 620 for the option, 200 shares at 40, a strike of 50
// and stock commissions of 60 and 70, the net is 10000 - (620 + 8000 + 60) - 70 = 1250.
void EquityPutExercise(ClosingAnalysis& result, const TradeRecordC& X, std::int32_t c, const ClosingMarket& market,
                       const BrokerC& broker) {
  QuickAnalysis& a = result.analysis;
  a.nineRowGroup = true;
  const std::int32_t n = OptionUnits(c, X.liMultiplier);
  // Cover is all or nothing: with 150 shares owned and 200 needed, the full 200 are priced at the
  // last close.
  const bool covered = market.ownedShares >= n;
  const double buyPrice = covered ? market.ownedPrice : market.lastClose;
  const double R1 = n * X.dPrice;
  const double R2 = OpeningCommissionShare(X, c);
  const double R3 = R1 + R2;
  const double R4 = n * buyPrice;
  const double R5 = broker.StockCommission(n, buyPrice);
  const double R6 = R3 + R4 + R5;
  const double R7 = n * X.dStrike;
  const double R8 = broker.StockCommission(n, X.dStrike);
  a.AddRow(1, "- Premium paid:", R1);
  a.AddRow(2, "- Commission:", R2);
  a.AddRow(3, "= Total paid:", R3);
  a.AddRow(4, covered ? "- Cost long shares * " : "- Buy at market * :", R4);
  a.AddRow(5, "- Comm to buy:", R5);
  a.AddRow(6, "= Total paid:", R6);
  a.AddRow(7, "+ Strike rec'd on exercise:", R7);
  a.AddRow(8, "- Comm to sell:", R8);
  AddNetRow(a, 9, R7 - R6 - R8);
  if (covered) {
    a.AddLine(10, "* You are covered");
    a.AddLine(11, "");
  } else {
    a.AddLine(10, "* You are uncovered and must buy at market");
    a.AddLine(11, "Broker will handle uncovered stock purchase");
  }
  a.AddLine(12, X.sSymbol + " last traded at " + FloatToText(market.lastClose));
  result.orderCommission = R5;
}

// No stock changes hands here; the result is the difference between index level and strike, times
// the units. With 2 contracts, multiplier 100, level 410 and strike 400, V is 82000 and K is
// 80000.
void IndexExercise(ClosingAnalysis& result, const TradeRecordC& X, std::int32_t c, const ClosingMarket& market,
                   const BrokerC& broker) {
  QuickAnalysis& a = result.analysis;
  const double units = static_cast<double>(c) * X.liMultiplier;
  const double V = market.settlementLevel * units;
  const double K = X.dStrike * units;
  const double R13 = static_cast<double>(c) * X.dPrice * X.liMultiplier;
  const double R14 = OpeningCommissionShare(X, c);
  const double R17 = broker.IndexOptionCommission(c);
  a.AddRow(13, "- Premium paid:", R13);
  a.AddRow(14, "- Opening comm:", R14);
  if (X.bIsPut) {
    a.AddRow(15, "+ Strike level value:", K);
    a.AddRow(16, "- Index level settlement value * :", V);
  } else {
    a.AddRow(15, "+ Index level settlement value * :", V);
    a.AddRow(16, "- Strike level value:", K);
  }
  a.AddRow(17, "- Exercise comm:", R17);
  // The payoff isn't floored at zero: in the example above the call shows 2000 and the put -2000,
  // so exercising out of the money appears as a loss.
  const double payoff = X.bIsPut ? K - V : V - K;
  AddNetRow(a, 18, payoff - R13 - R14 - R17);
  a.AddLine(20, "* At or close to actual value");
  result.orderCommission = R17;
}

}  // namespace

// Figures that can't be found keep the defaults of ClosingMarket, so a position without a company
// gets zero prices and an empty symbol.
ClosingMarket ClosingMarketFor(const GameState& state, const TradeRecordC& X) {
  ClosingMarket market;
  const CompanyC* company = PositionCompany(state, X);
  const OptnSeriesCntrC* container = X.bIsIndex ? state.IndexOptions.get()
                                     : company  ? &company->EquityOptions
                                                : nullptr;
  // The series number is checked before At uses it; otherwise the last premium stays 0.
  if (container && OptnSeriesCntrC::IsSeriesNumber(X.iSeries))
    market.lastPremium = container->At(X.iSeries).dLastPremium;
  if (company) {
    market.stockSymbol = company->Stock.sSymbol;
    market.lastTrade = company->Stock.dLastTrade;
    market.lastClose = company->Stock.DailyRecords[1].dClose;
  }
  market.settlementLevel = IndexSettlementLevel(*state.IndexStats);
  for (const auto& record : state.TradeRecords) {
    const bool heldPosition = record->bOpenFilled && !record->bFinished;
    // Shares with a sale order pending don't count as cover, since that order may already dispose
    // of them. Quantities add up over the positions, but the price is overwritten by each later
    // match.
    if (heldPosition && record->enTradeKind == tkLongEquity && record->sSymbol == X.sSymbol &&
        record->liSecQuantity == 0) {
      market.ownedShares += record->liQuantity;
      market.ownedPrice = record->dPrice;
    }
  }
  return market;
}

// An action that is neither exercise kind goes to ClosingTrade, where anything but tkClosingSale
// is worked out as a purchase. The index test comes before the put test because IndexExercise
// handles both puts and calls.
ClosingAnalysis ClosingQuickAnalysis(const TradeRecordC& X, std::uint8_t action, std::int32_t contracts, double premium,
                                     const ClosingMarket& market, const BrokerC& broker) {
  ClosingAnalysis result;
  // EquityPutExercise is the one calculation that switches this on, for its rows 1 to 9.
  result.analysis.nineRowGroup = false;
  const bool exercise = action == tkExerciseCall || action == tkExercisePut;
  if (!exercise) {
    ClosingTrade(result, X, action == tkClosingSale, contracts, premium, market, broker);
  } else if (X.bIsIndex) {
    IndexExercise(result, X, contracts, market, broker);
  } else if (action == tkExercisePut) {
    EquityPutExercise(result, X, contracts, market, broker);
  } else {
    EquityCallExercise(result, X, contracts, market, broker);
  }
  return result;
}
