#pragma once
// The objects of one game, in saved-game order. A game is open exactly when
// the companies list is not empty.
#include <memory>

#include "core/game_context.h"
#include "core/game_prefs.h"
#include "core/timer.h"
#include "market/ticker.h"

class GameState {
 public:
  // CreateGameState: builds every object with its defaults.
  explicit GameState(GameContext& context);
  // DestroyGameState: frees the objects in creation order.
  ~GameState();
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  bool GameIsOpen() const;

  std::unique_ptr<GamePrefsC> Prefs;
  std::unique_ptr<TickerC> Ticker;
  std::unique_ptr<TimerC> Timer;
};
