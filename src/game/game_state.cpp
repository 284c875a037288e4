/*
 * Creates the parts of one game and releases them in a fixed order. Both lists start empty, so a
 * new state does not count as open until companies are put in.
 */
#include "game/game_state.h"

GameState::GameState(GameContext& context) {
  AverageStats = std::make_unique<AverageStatsC>();
  Bank = std::make_unique<BankerC>();
  Broker = std::make_unique<BrokerC>();
  Economy = std::make_unique<EconomyC>(context);
  Government = std::make_unique<GovernmentC>();
  IndexStats = std::make_unique<IndexStatsC>();
  IndexOptions = std::make_unique<OptnSeriesCntrC>();
  News = std::make_unique<NewsC>();
  PersonalInfo = std::make_unique<PersonalInfoC>();
  Prefs = std::make_unique<GamePrefsC>();
  Ticker = std::make_unique<TickerC>();
  Timer = std::make_unique<TimerC>(context);
  History = std::make_unique<ProgressHistoryC>();
}

GameState::~GameState() {
  // Explicit resets set the order; left to the language, members would go in reverse order of
  // declaration, with TradeRecords last.
  Companies.clear();
  TradeRecords.clear();
  AverageStats.reset();
  Bank.reset();
  Broker.reset();
  Economy.reset();
  Government.reset();
  IndexStats.reset();
  IndexOptions.reset();
  News.reset();
  PersonalInfo.reset();
  Prefs.reset();
  Ticker.reset();
  Timer.reset();
  History.reset();
}

bool GameState::GameIsOpen() const { return !Companies.empty(); }
