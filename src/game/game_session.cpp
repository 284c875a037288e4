#include "game/game_session.h"

GameSession::GameSession(HostInterface& host)
    : context(host), state_(std::make_unique<GameState>(context)) {}

void GameSession::ReplaceGame() {
  context.host.BroadcastToWindows(kCloseAllWindowsCode);
  state_.reset();
  state_ = std::make_unique<GameState>(context);
  // No trade or news of the game that went stays on the bars.
  context.TickerBarText = kTickerBarStartText;
  context.host.SetTickerBar(context.TickerBarText);
  context.host.SetNewsBar(kNewsBarStartText);
}
