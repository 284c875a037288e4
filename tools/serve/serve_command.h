#pragma once
// taviro-tool serve: plays a game from a script, one JSON request a line on
// standard input, one JSON answer a line on standard output.
#include <iosfwd>

#include "headless/subcommand.h"

inline constexpr const char* kServeSummary =
    "GAME.gam|--company-file FILE.cos --clock HH:MM:SS.CC  play a game by JSON requests on stdin";

int RunServe(const SubcommandArgs& args, std::ostream& out, std::ostream& err);
