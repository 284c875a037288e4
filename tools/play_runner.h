#pragma once
// Plays a game headless: the day (5000 ms), news (3000 ms) and ticker timers
// of the main window on a virtual clock, each firing at its next due time.
// Timers due at the same moment fire in this order: day, news, ticker.
#include <cstdint>
#include <iosfwd>
#include <string>

class GameSession;
class GameState;
class PlayHost;

// The ticker timer's interval before its first tick, as in the main window.
inline constexpr int kFirstTickerIntervalMs = 500;

struct PlayOutcome {
  bool gameEnded = false;  // the game-over check ended the game
  int daySteps = 0;        // day ticks that started a game day
};

// Runs the timers for durationMs of virtual time, or until the game ends,
// printing one line per game day.
PlayOutcome PlayGame(GameSession& session, PlayHost& host, std::int64_t durationMs,
                     std::ostream& out);

// Date, composite index, stock average and available cash of the game.
std::string DayLine(const GameState& state);
