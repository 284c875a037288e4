#pragma once
// taviro-tool export: writes one table of a saved game as a CSV file.
#include <iosfwd>

#include "headless/subcommand.h"

inline constexpr const char* kExportSummary =
    "GAME.gam --what TABLE --out FILE.csv  write a table of a saved game as CSV";

int RunExport(const SubcommandArgs& args, std::ostream& out, std::ostream& err);
