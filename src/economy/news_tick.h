#pragma once
// The news timer's tick: one news item, shown on the news bar and announced
// to the open windows.
class GameState;
struct GameContext;

// Told to the windows after every news tick, so the news history redraws.
inline constexpr int kNewsMovedCode = 1126;

// Nothing while no game is open.
void NewsTick(GameState& game, GameContext& context);
