#pragma once
// The trading account's position commands, Sell, Close Out and Exercise: on
// which records each may act, and what the player is told where it may not.
// The window and serve refuse with the same text, one for each problem.
#include <cstdint>
#include <string>

class GameState;

enum class PositionCommand { Sell, CloseOut, Exercise };

// What Sell is refused with when the stock position is no longer held.
inline constexpr const char* kStockPositionGone = "This position is no longer held, so it cannot be sold.";

// Why the command cannot act on the record with this serial: there is no
// such record, the position is no longer held, the order has not been
// filled yet, the position is of the other kind (stock is sold, options are
// closed out or exercised), or written options would be exercised. Empty
// when the command may act.
std::string PositionCommandRefusal(const GameState& state, std::uint64_t serial, PositionCommand command);
