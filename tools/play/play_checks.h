#pragma once
// What must hold of a game while it plays: the market checks in the form
// they take between day ticks. Daily record 1 stays empty until the day's
// first trade and a month without a trade stays empty, dated the 1st it
// began on (a weekend too); the end-of-day block works the daily lows and
// closes out of the highs, so days and months no longer agree trade for
// trade. Everything else still holds: dates, eighths, low <= close <= high,
// histories without gaps, statistics that cover the last trade, the option
// series' kinds, dates and strike ladders, statements that Recompute leaves
// alone, a sound insider, index and average levels above 0, option records
// that name the series of their own contracts, and no stored double that is
// NaN or infinite.
#include <string>
#include <vector>

class GameState;

enum class PlayMoment {
  // Between ticks, after a day tick that ran its daily step: today is a
  // trading day, daily record 1 is dated today and no series has expired.
  AfterDayTick,
  // As the game-over check found the game, inside the monthly step of the
  // 1st: today may be any day, and the daily step has not run on it.
  GameOverCheck,
};

// Every problem found, one text each naming the object and the field; empty
// when the game is sound.
std::vector<std::string> PlayProblems(const GameState& state, PlayMoment moment);
