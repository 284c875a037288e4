#include "core/game_state.h"

GameState::GameState(GameContext& context) {
  Timer = std::make_unique<TimerC>(context);
}

GameState::~GameState() {
  Timer.reset();
}

bool GameState::GameIsOpen() const { return false; }
