#include "core/game_state.h"

GameState::GameState(GameContext& context) {
  Prefs = std::make_unique<GamePrefsC>();
  Ticker = std::make_unique<TickerC>();
  Timer = std::make_unique<TimerC>(context);
}

GameState::~GameState() {
  Prefs.reset();
  Ticker.reset();
  Timer.reset();
}

bool GameState::GameIsOpen() const { return false; }
