#pragma once
// Windows name a trade record by its serial, never by its address: a record
// purged at the weekend frees its address for the next record appended.
#include <cstdint>

class GameState;
class TradeRecordC;

// The record of the game's trade list with this serial; none when it is gone.
TradeRecordC* FindTradeRecord(GameState& state, std::uint64_t serial);
const TradeRecordC* FindTradeRecord(const GameState& state, std::uint64_t serial);
