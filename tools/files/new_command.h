#pragma once
// taviro-tool new: starts a new game from a company file at a given time of
// day, as the game's New command does, and saves it.
#include <iosfwd>
#include <string>

#include "core/host.h"
#include "headless/subcommand.h"

inline constexpr const char* kNewSummary =
    "COMPANY.cos --clock HH:MM:SS.CC --out GAME.gam  set up a new game and save it";

int RunNew(const SubcommandArgs& args, std::ostream& out, std::ostream& err);
