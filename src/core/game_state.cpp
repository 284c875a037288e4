/*
 * Builds one game's objects and frees them in a fixed order; whether a game is open is read from
 * Companies alone, which the constructor leaves unfilled.
 */
#include "core/game_state.h"

GameState::GameState(GameContext& context) {
  AverageStats = std::make_unique<AverageStatsC>();
  Broker = std::make_unique<BrokerC>();
  Economy = std::make_unique<EconomyC>(context);
  Government = std::make_unique<GovernmentC>();
  IndexStats = std::make_unique<IndexStatsC>();
  IndexOptions = std::make_unique<OptnSeriesCntrC>();
  PersonalInfo = std::make_unique<PersonalInfoC>();
  Prefs = std::make_unique<GamePrefsC>();
  Ticker = std::make_unique<TickerC>();
  Timer = std::make_unique<TimerC>(context);
}

GameState::~GameState() {
  // Companies go while the other objects still exist; without these explicit resets, members would
  // be destroyed in reverse order of declaration.
  Companies.clear();
  AverageStats.reset();
  Broker.reset();
  Economy.reset();
  Government.reset();
  IndexStats.reset();
  IndexOptions.reset();
  PersonalInfo.reset();
  Prefs.reset();
  Ticker.reset();
  Timer.reset();
}

bool GameState::GameIsOpen() const { return !Companies.empty(); }
