#include "game/trade_record_lookup.h"

#include "game/game_state.h"

TradeRecordC* FindTradeRecord(GameState& state, std::uint64_t serial) {
  for (const auto& record : state.TradeRecords)
    if (record->Serial() == serial) return record.get();
  return nullptr;
}
