#pragma once
// The game-over check at every month's end: too many losing trades, too much
// lost, five years played, or too deep in debt.
#include <cstdint>
#include <string>
#include <vector>

class GameSession;
class GameState;

inline constexpr const char* kGameOverCaption = "Game Over!";
inline constexpr const char* kGameClosedStatus = "Game closed. Use the File menu to start a new game.";
inline constexpr const char* kNoGameDateText = "------";

// What the check looks at, taken from the player's finances and the clock.
struct GameOverFigures {
  std::int16_t iLosingTrades = 0;
  std::int16_t iProfitableTrades = 0;
  double dCapGains = 0;
  double dAvailCash = 0;
  std::uint16_t iYearsPlayed = 0;
};

// The message of every rule that holds, in the order the rules are tested.
std::vector<std::string> GameOverMessages(const GameOverFigures& figures);

// The whole game's result, from the first row of its history to the game as
// it stands now.
std::string GameResultText(const GameState& state);

// Shows each message that holds in a "Game Over!" box; if any did, tells the
// game's result, replaces the game with an empty one, says so on the status
// line and the date bar, and returns true.
bool GameOverCheck(GameSession& session);
