/*
 * Owns the current game and swaps it for a fresh one, optionally holding on to the one that just
 * ended.
 */
#include "game/game_session.h"

GameSession::GameSession(HostInterface& host) : context(host), state_(std::make_unique<GameState>(context)) {}

void GameSession::ReplaceGame() { Replace(false); }

void GameSession::EndGame() { Replace(true); }

void GameSession::Replace(bool keepEnded) {
  ended_.reset();
  // Windows are told to close while the old state still exists.
  context.host.BroadcastToWindows(kCloseAllWindowsCode);
  if (keepEnded) {
    ended_ = std::move(state_);
  } else {
    state_.reset();
  }
  state_ = std::make_unique<GameState>(context);
  // No trade or news of the game that went stays on the bars.
  context.TickerBarText = kTickerBarStartText;
  context.host.SetTickerBar(context.TickerBarText);
  context.host.SetNewsBar(kNewsBarStartText);
}

bool GameSession::RestoreEndedGame() {
  if (!ended_) return false;
  // The move empties ended_, so a second call returns false.
  state_ = std::move(ended_);
  return true;
}
