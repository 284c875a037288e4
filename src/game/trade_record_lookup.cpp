#include "game/trade_record_lookup.h"

#include "game/game_state.h"
#include "market/company.h"

const TradeRecordC* FindTradeRecord(const GameState& state, std::uint64_t serial) {
  for (const auto& record : state.TradeRecords)
    if (record->Serial() == serial) return record.get();
  return nullptr;
}

TradeRecordC* FindTradeRecord(GameState& state, std::uint64_t serial) {
  return const_cast<TradeRecordC*>(FindTradeRecord(static_cast<const GameState&>(state), serial));
}

const CompanyC* PositionCompany(const GameState& state, const TradeRecordC& position) {
  const CompanyC* company = CompanyNamed(state.Companies, position.sSecurity);
  if (!company && !state.Companies.empty()) company = state.Companies.back().get();
  return company;
}

CompanyC* PositionCompany(GameState& state, const TradeRecordC& position) {
  return const_cast<CompanyC*>(PositionCompany(static_cast<const GameState&>(state), position));
}
