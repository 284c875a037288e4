#include "core/game_state.h"

GameState::GameState(GameContext& context) {
  Broker = std::make_unique<BrokerC>();
  Timer = std::make_unique<TimerC>(context);
}

GameState::~GameState() {
  TradeRecords.clear();
  Broker.reset();
  Timer.reset();
}

bool GameState::GameIsOpen() const { return false; }
