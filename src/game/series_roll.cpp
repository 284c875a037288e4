/*
 * Renumbers option records after a roll by finding the container each one belongs to and looking
 * for it among the rolled ones. Containers are matched by address, so the list must point into
 * this same game state.
 */
#include "game/series_roll.h"

#include <algorithm>

#include "game/game_state.h"
#include "game/order_execution.h"
#include "market/company.h"
#include "options/optn_series_cntr.h"
#include "trading/trade_record.h"

namespace {

// Far-month series n is near-month series n - 4 after the roll.
constexpr int kFarToNear = 4;

const OptnSeriesCntrC* RecordContainer(GameState& state, const TradeRecordC& record) {
  if (record.bIsIndex) return state.IndexOptions.get();
  const CompanyC* company = FindRecordCompany(state, record.sSymbol);
  return company ? &company->EquityOptions : nullptr;
}

}  // namespace

void FollowRolledSeries(GameState& state, const std::vector<const OptnSeriesCntrC*>& rolled) {
  if (rolled.empty() || state.Companies.empty()) return;
  for (const auto& record : state.TradeRecords) {
    // Series 5 becomes 1 and 8 becomes 4; records already on 1 to 4 keep their number, as
    // subtracting would take them out of range.
    if (!IsOptionKind(record->enTradeKind) || record->iSeries <= kFarToNear || record->iSeries > kSeriesCount) continue;
    if (std::ranges::find(rolled, RecordContainer(state, *record)) != rolled.end())
      record->iSeries = static_cast<std::int16_t>(record->iSeries - kFarToNear);
  }
}
