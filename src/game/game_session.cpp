#include "game/game_session.h"

GameSession::GameSession(HostInterface& host)
    : context(host), state_(std::make_unique<GameState>(context)) {}

void GameSession::ReplaceGame() {
  ended_.reset();
  context.host.BroadcastToWindows(kCloseAllWindowsCode);
  state_.reset();
  state_ = std::make_unique<GameState>(context);
  // No trade or news of the game that went stays on the bars.
  context.TickerBarText = kTickerBarStartText;
  context.host.SetTickerBar(context.TickerBarText);
  context.host.SetNewsBar(kNewsBarStartText);
}

void GameSession::EndGame() {
  std::unique_ptr<GameState> ended = std::move(state_);
  ReplaceGame();
  ended_ = std::move(ended);
}

bool GameSession::RestoreEndedGame() {
  if (!ended_) return false;
  state_ = std::move(ended_);
  return true;
}
