#include "core/game_state.h"

GameState::GameState(GameContext& context) {
  IndexOptions = std::make_unique<OptnSeriesCntrC>();
  Timer = std::make_unique<TimerC>(context);
}

GameState::~GameState() {
  IndexOptions.reset();
  Timer.reset();
}

bool GameState::GameIsOpen() const { return false; }
