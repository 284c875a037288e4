#pragma once
// How `taviro-tool play` and `serve` start their game: a saved game, or a new
// game from a company file, on a virtual clock that starts at a given time
// of day.
#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/host.h"
#include "subcommand.h"

class GameSession;

struct GameStart {
  std::string gameFile;
  std::string companyFile;
  std::optional<ClockTime> clock;

  // Exactly one of the two files, and a clock.
  bool Complete() const { return gameFile.empty() != companyFile.empty() && clock.has_value(); }
};

// "HH:MM:SS.CC" with hours 0-23, minutes and seconds 0-59, hundredths 0-99.
std::optional<ClockTime> ParseClockTime(const std::string& text);
// The time in that form, two digits each.
std::string ClockTimeText(const ClockTime& time);

enum class StartWord { Taken, Other, Bad };

// Reads args[i] when it belongs to the start: a saved game's name,
// "--company-file FILE" or "--clock HH:MM:SS.CC" (i then moves past the
// value). Bad, with the reason printed, for a second saved game, a missing
// value or a clock that is no time of day; Other for any other option.
StartWord TakeStartWord(const SubcommandArgs& args, std::size_t& i, GameStart& start, const char* command,
                        std::ostream& err);

// Opens the saved game or starts the new one. On failure prints why (a new
// game shows its errors through the session's host) and no game is open.
bool StartGame(GameSession& session, const GameStart& start, const char* command, std::ostream& err);
