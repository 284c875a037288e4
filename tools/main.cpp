// taviro-tool: command-line tools that are not the game. Each subcommand lives
// in its own files; this table is the only place that lists them.
#include <iostream>
#include <string>

#include "files/dump_command.h"
#include "files/export_command.h"
#include "files/format_doc_command.h"
#include "files/new_command.h"
#include "headless/subcommand.h"
#include "market_maker/make_market_command.h"
#include "play/play_command.h"
#include "serve/serve_command.h"

namespace {

// The order here is the order of the help list. Names are matched whole and with their case, and
// the first match runs.
const Subcommand kSubcommands[] = {
    {"make-market", kMakeMarketSummary, RunMakeMarket},
    {"dump", kDumpSummary, RunDump},
    {"export", kExportSummary, RunExport},
    {"format-doc", kFormatDocSummary, RunFormatDoc},
    {"new", kNewSummary, RunNew},
    {"play", kPlaySummary, RunPlay},
    {"serve", kServeSummary, RunServe},
};

void PrintUsage(std::ostream& out) {
  out << "usage: taviro-tool <command> [arguments]\n\ncommands:\n";
  for (const Subcommand& c : kSubcommands) out << "  " << c.name << "  " << c.summary << "\n";
  out << "\n'taviro-tool <command> --help' tells more about one command.\n";
}

}  // namespace

// Help that was asked for goes to standard output with status 0; a missing or unknown command puts
// the same usage on standard error with status 2, so that a script can tell them apart.
int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage(std::cerr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(std::cout);
    return 0;
  }
  for (const Subcommand& c : kSubcommands) {
    // The command gets only what follows its name, an empty list when nothing does, and its return
    // value becomes the exit status.
    if (name == c.name) return c.run(SubcommandArgs(argv + 2, argv + argc), std::cout, std::cerr);
  }
  std::cerr << "taviro-tool: unknown command '" << name << "'\n\n";
  PrintUsage(std::cerr);
  return 2;
}
