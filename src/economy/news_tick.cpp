/*
 * Makes the item first, then shows its text, and tells the windows last, when the history already
 * holds it.
 */
#include "economy/news_tick.h"

#include "core/game_context.h"
#include "core/game_state.h"

void NewsTick(GameState& game, GameContext& context) {
  if (!game.GameIsOpen()) return;
  game.News->NewsStep(game.Companies, *game.PersonalInfo, *game.Government, *game.Economy, *game.Timer, context);
  context.host.SetNewsBar(game.News->sText);
  context.host.BroadcastToWindows(kNewsMovedCode);
}
