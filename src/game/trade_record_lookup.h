#pragma once
// Windows name a trade record by its serial, never by its address: a record
// purged at the weekend frees its address for the next record appended.
#include <cstdint>

class CompanyC;
class GameState;
class TradeRecordC;

// The record of the game's trade list with this serial; none when it is gone.
TradeRecordC* FindTradeRecord(GameState& state, std::uint64_t serial);
const TradeRecordC* FindTradeRecord(const GameState& state, std::uint64_t serial);

// The company of a position: the first one named as its security, the last
// company of the list when none is (index options); none when the list is
// empty.
const CompanyC* PositionCompany(const GameState& state, const TradeRecordC& position);
CompanyC* PositionCompany(GameState& state, const TradeRecordC& position);
