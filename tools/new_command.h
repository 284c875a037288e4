#pragma once
// taviro-tool new: starts a new game from a company file at a given time of
// day, as the game's New command does, and saves it.
#include <iosfwd>
#include <optional>
#include <string>

#include "core/host.h"
#include "subcommand.h"

inline constexpr const char* kNewSummary =
    "COMPANY.cos --clock HH:MM:SS.CC --out GAME.gam  set up a new game and save it";

int RunNew(const SubcommandArgs& args, std::ostream& out, std::ostream& err);

// "HH:MM:SS.CC" with hours 0-23, minutes and seconds 0-59, hundredths 0-99.
std::optional<ClockTime> ParseClockTime(const std::string& text);
