#pragma once
// The program's one game at a time: the context that outlives games and the
// current game state, replaced by New, Open, Close and game over.
#include <memory>

#include "core/game_context.h"
#include "game/game_state.h"

inline constexpr int kCloseAllWindowsCode = 16;

class GameSession {
 public:
  explicit GameSession(HostInterface& host);

  GameContext context;

  GameState& State() { return *state_; }
  const GameState& State() const { return *state_; }
  bool GameIsOpen() const { return state_->GameIsOpen(); }

  // Closes every child window, destroys the game state and creates a fresh
  // one, and puts the ticker and news bars back to their texts of no game.
  void ReplaceGame();
  // Game over: replaces the game as ReplaceGame does, but keeps the ended
  // one until the next replacement, for a host that still shows it.
  void EndGame();
  // Puts the game that game over ended back in place, to be looked at and
  // saved; false when there is none.
  bool RestoreEndedGame();

 private:
  void Replace(bool keepEnded);

  std::unique_ptr<GameState> state_;
  std::unique_ptr<GameState> ended_;
};
