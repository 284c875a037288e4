/*
 * Builds the day's progress row from the same figures the game summary uses and hands it to the
 * history, with one company index serving both the stock and the option valuation.
 */
#include "game/progress_recording.h"

#include "game/game_state.h"
#include "game/summary.h"
#include "game/trading_account.h"
#include "market/company_index.h"

ProgressDay TodaysProgress(const GameState& state) {
  const CompanyIndex companies(state.Companies);
  const SummaryFigures figures = GatherSummaryFigures(state, companies);
  ProgressDay day;
  day.date = state.Timer->Today;
  day.netWorth = SummaryNetWorth(figures);
  day.cash = figures.dAvailCash;
  day.stockValue = figures.marketValue;
  // Kept beside net worth, which does not include it.
  day.optionValue = OptionsMarketValue(state, companies);
  day.loans = figures.brokerLoan + figures.bankLoan;
  day.capitalGains = figures.dCapGains;
  day.indexLevel = state.IndexStats->DailyLevels[0];
  day.stockAverage = state.AverageStats->DailyAverages[0];
  return day;
}

void RecordProgress(GameState& state) { state.History->Record(TodaysProgress(state)); }
