#pragma once
// The news timer's tick: one news item, shown on the news bar and announced
// to the open windows.
class GameState;
struct GameContext;

// Nothing while no game is open.
void NewsTick(GameState& game, GameContext& context);
