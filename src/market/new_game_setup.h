#pragma once
// The three set-up passes of a new game, run in this order once the
// companies of a company file are in the game state.
class GameState;
class HostInterface;

// The game date from the second company's latest trading day, and the
// expiry dates of every option series in use: the near month next month,
// the far month the month after. Needs at least two companies.
void SetUpExpiryCalendar(GameState& state, HostInterface& host);
// The composite index at 100 on the latest closes, its 31 daily levels from
// the stored closes, and the index option series listed on those levels.
void SetUpIndexHistory(GameState& state, HostInterface& host);
// The stock average's game-start value and its 31 daily values from the
// stored closes.
void SetUpAverageHistory(GameState& state, HostInterface& host);
