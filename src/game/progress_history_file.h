#pragma once
// The history file of a saved game, NAME.history beside NAME.gam: a short
// identification, the row count, then the rows. The game file never depends
// on it: a history that is missing or damaged is set aside and a new one
// starts on the game's day.
#include <cstdint>
#include <string>
#include <vector>

#include "game/progress_history.h"

class GameState;

// NAME.history for NAME.gam; a game file without that extension gets
// ".history" added.
std::string HistoryPathFor(const std::string& gamePath);

std::vector<std::uint8_t> HistoryBytes(const ProgressHistoryC& history);
// The rows of a history file; false, with nothing read, for a file that is
// not one or whose rows are damaged (a bad date, a date out of order, a
// figure that is not a number, a length its count does not give).
bool ParseHistory(const std::vector<std::uint8_t>& bytes, ProgressHistoryC& history);

// Writes the history beside the game file, replacing the old one in one step.
bool WriteHistoryBeside(const std::string& gamePath, const ProgressHistoryC& history, std::string& error);
// The game's history as its file beside the game gives it, without the rows
// dated after today, and with today's row of the game as it is now; a
// missing or damaged file gives a history of that one row.
void ReadHistoryBeside(const std::string& gamePath, GameState& state);
