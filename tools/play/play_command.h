#pragma once
// taviro-tool play: plays a game headless on a virtual clock.
#include <iosfwd>

#include "headless/subcommand.h"

inline constexpr const char* kPlaySummary =
    "GAME.gam|--company-file FILE.cos --clock HH:MM:SS.CC --seconds N --out OUT.gam  play a "
    "game headless";

int RunPlay(const SubcommandArgs& args, std::ostream& out, std::ostream& err);
