#pragma once
// The market's own option trades between game days, which move the listed
// premiums, volumes and open interests.
#include <memory>
#include <vector>

class CompanyC;
class EconomyC;
class IndexStatsC;
class OptnSeriesCntrC;
class TickerC;
class TimerC;
class TradeRecordC;
struct GameContext;

using TradeRecordList = std::vector<std::unique_ptr<TradeRecordC>>;

// One simulated trade in a company's series (nothing for a company without
// options): near expiry an exercise or closing trade of 5 contracts, else an
// opening trade in a far series at a premium from the stock's price. Returns
// whether it put an event on the ticker; a trade that would take the open
// interest below the player's own open contracts is abandoned.
bool SimulateEquityOptionTrade(GameContext& context, CompanyC& company, const TimerC& timer,
                               const TradeRecordList& trades, TickerC& ticker);
// The same in the index series, steered by the economy's growth.
bool SimulateIndexOptionTrade(GameContext& context, OptnSeriesCntrC& indexOptions, const IndexStatsC& index,
                              const EconomyC& economy, const TimerC& timer, const TradeRecordList& trades,
                              TickerC& ticker);
