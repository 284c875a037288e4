#pragma once
// A scripted player for benchmarks and recorded games: it keeps the trade
// list topped up to a number of records, a fixed mix of stock positions,
// stock orders and option positions spread over the companies. Every choice
// comes from the game itself, so the same game always gets the same records.
#include <cstddef>

class GameState;

// Where the scripted orders are priced: near the market, so that they fill
// as the cash allows, or away from it, so that they wait day after day.
enum class ScriptedPrices { NearTheMarket, AwayFromTheMarket };

// Appends records until the list holds `count` of them (none when it holds
// that many already or the game has no companies). The records are dated
// today; orders are left to the daily processing as the windows leave them.
void TopUpTradeRecords(GameState& state, std::size_t count, ScriptedPrices prices = ScriptedPrices::NearTheMarket);
