#pragma once
// The objects of one game, in saved-game order. A game is open exactly when
// the companies list is not empty.
#include <memory>
#include <vector>

#include "bank/banker.h"
#include "core/game_context.h"
#include "core/timer.h"
#include "economy/economy.h"
#include "economy/government.h"
#include "economy/news.h"
#include "economy/personal_info.h"
#include "game/game_prefs.h"
#include "game/progress_history.h"
#include "market/average_stats.h"
#include "market/company.h"
#include "market/index_stats.h"
#include "market/ticker.h"
#include "options/optn_series_cntr.h"
#include "trading/broker.h"
#include "trading/trade_record.h"

class GameState {
 public:
  // CreateGameState: builds every object with its defaults.
  explicit GameState(GameContext& context);
  // DestroyGameState: frees the objects in creation order.
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  bool GameIsOpen() const;

  std::vector<std::unique_ptr<TradeRecordC>> TradeRecords;
  std::vector<std::unique_ptr<CompanyC>> Companies;
  std::unique_ptr<AverageStatsC> AverageStats;
  std::unique_ptr<BankerC> Bank;
  std::unique_ptr<BrokerC> Broker;
  std::unique_ptr<EconomyC> Economy;
  std::unique_ptr<GovernmentC> Government;
  std::unique_ptr<IndexStatsC> IndexStats;
  std::unique_ptr<OptnSeriesCntrC> IndexOptions;
  std::unique_ptr<NewsC> News;
  std::unique_ptr<PersonalInfoC> PersonalInfo;
  std::unique_ptr<GamePrefsC> Prefs;
  std::unique_ptr<TickerC> Ticker;
  std::unique_ptr<TimerC> Timer;
  // Not part of the saved game: kept in a file of its own beside it.
  std::unique_ptr<ProgressHistoryC> History;
};
