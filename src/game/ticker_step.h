#pragma once
// One tick of the ticker over the whole game: a company is picked and one
// market event tried for it (a stock trade, an equity or an index option
// trade).
class GameState;
struct GameContext;

void TickerStep(GameState& state, GameContext& context);
