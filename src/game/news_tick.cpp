/*
 * Runs one news step on the open game, puts its text on the news bar, then notifies the windows.
 */
#include "game/news_tick.h"

#include "core/game_context.h"
#include "game/game_state.h"
#include "game/notification_codes.h"

void NewsTick(GameState& game, GameContext& context) {
  if (!game.GameIsOpen()) return;
  game.News->NewsStep(game.Companies, *game.PersonalInfo, *game.Government, *game.Economy, *game.Timer, context);
  context.host.SetNewsBar(game.News->sText);
  context.host.BroadcastToWindows(kNewsMovedCode);
}
