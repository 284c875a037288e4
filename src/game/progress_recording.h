#pragma once
// Taking the day's row of the player's progress from the game.
#include "game/progress_history.h"

class GameState;

// The row of the game as it stands now, dated today.
ProgressDay TodaysProgress(const GameState& state);
// Records that row in the game's history.
void RecordProgress(GameState& state);
