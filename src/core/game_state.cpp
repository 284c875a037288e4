#include "core/game_state.h"

GameState::GameState(GameContext& context) {
  Broker = std::make_unique<BrokerC>();
  IndexOptions = std::make_unique<OptnSeriesCntrC>();
  Timer = std::make_unique<TimerC>(context);
}

GameState::~GameState() {
  Broker.reset();
  IndexOptions.reset();
  Timer.reset();
}

bool GameState::GameIsOpen() const { return false; }
