/*
 * Scans the trade list from the front and returns a borrowed pointer, valid only while the list
 * keeps that record.
 */
#include "game/trade_record_lookup.h"

#include "game/game_state.h"

const TradeRecordC* FindTradeRecord(const GameState& state, std::uint64_t serial) {
  for (const auto& record : state.TradeRecords)
    if (record->Serial() == serial) return record.get();
  return nullptr;
}

TradeRecordC* FindTradeRecord(GameState& state, std::uint64_t serial) {
  return const_cast<TradeRecordC*>(FindTradeRecord(static_cast<const GameState&>(state), serial));
}
