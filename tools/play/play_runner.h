#pragma once
// Plays a game headless on the virtual timers for a span of virtual time,
// printing one line per game day.
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

class GameSession;
class GameState;
class VirtualClockHost;

struct PlayOutcome {
  bool gameEnded = false;  // the game-over check ended the game
  int daySteps = 0;        // day ticks that started a game day
};

// Runs after each day tick that passed a month's end and left the game open,
// on the game as the tick left it: a check may look at it, a scripted player
// may place orders as the player at the window does between ticks.
using MonthEndHook = std::function<void(GameSession&)>;

// Runs the timers for durationMs of virtual time, or until the game ends,
// printing one line per game day.
PlayOutcome PlayGame(GameSession& session, VirtualClockHost& host, std::int64_t durationMs, std::ostream& out,
                     const MonthEndHook& atMonthEnd = {});

// Date, composite index, stock average and available cash of the game.
std::string DayLine(const GameState& state);
