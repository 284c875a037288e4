#include "core/game_state.h"

GameState::GameState(GameContext& context) {
  Broker = std::make_unique<BrokerC>();
  Economy = std::make_unique<EconomyC>(context);
  Government = std::make_unique<GovernmentC>();
  IndexOptions = std::make_unique<OptnSeriesCntrC>();
  PersonalInfo = std::make_unique<PersonalInfoC>();
  Timer = std::make_unique<TimerC>(context);
}

GameState::~GameState() {
  TradeRecords.clear();
  Broker.reset();
  Economy.reset();
  Government.reset();
  IndexOptions.reset();
  PersonalInfo.reset();
  Timer.reset();
}

bool GameState::GameIsOpen() const { return false; }
