/*
 * Makes one simulated trade for the ticker: a company is picked, then a random draw decides
 * between a stock, index option or equity option trade.
 */
#include "game/ticker_step.h"

#include "core/game_context.h"
#include "game/game_state.h"
#include "market/market_activity.h"
#include "options/option_market.h"

namespace {

// Ticker events 0 and 1 are equity option trades, 2 and 3 index option
// trades, 4 to 9 stock trades.
constexpr int kFirstIndexOptionEvent = 2;
constexpr int kFirstStockTradeEvent = 4;

}  // namespace

void TickerStep(GameState& state, GameContext& context) {
  TickerC& ticker = *state.Ticker;
  const int pick = ticker.NextPick(context, static_cast<int>(state.Companies.size()));
  // The pick is used directly as an index, so the list must not be empty.
  CompanyC& company = *state.Companies[static_cast<std::size_t>(pick)];
  // A defunct pick ends the step without a trade; no other company is tried.
  if (company.ffIsDefunct) return;
  context.Reseed();
  const int event = context.Random(10);
  // Of the ten equally likely draws, six lead here.
  if (event >= kFirstStockTradeEvent) {
    if (company.ffTradesStock) TickerStockTrade(company, *state.Timer, context, ticker);
  } else if (event >= kFirstIndexOptionEvent) {
    SimulateIndexOptionTrade(context, *state.IndexOptions, *state.IndexStats, *state.Economy, *state.Timer,
                             state.TradeRecords, ticker);
  } else {
    SimulateEquityOptionTrade(context, company, *state.Timer, state.TradeRecords, ticker);
  }
}
