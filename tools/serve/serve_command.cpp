/*
 * Entry point of the serve subcommand: it reads the start options, opens a session on the given
 * clock and hands standard input to the request loop until that returns. The exit code is 2 for
 * unusable arguments, 1 when the session cannot start and 0 otherwise.
 */
#include "serve_command.h"

#include <iostream>

#include "headless/game_start.h"
#include "serve_session.h"

namespace {

constexpr const char* kHelp =
    "usage: taviro-tool serve GAME.gam --clock HH:MM:SS.CC\n"
    "       taviro-tool serve --company-file FILE.cos --clock HH:MM:SS.CC\n"
    "\n"
    "Opens the saved game (or starts a new game from the company file) and\n"
    "plays it by requests: one JSON object a line on standard input, one JSON\n"
    "answer a line on standard output, e.g.\n"
    "\n"
    "  {\"request\": \"advance\", \"days\": 1}\n"
    "  {\"request\": \"buy\", \"symbol\": \"ABC\", \"quantity\": 100}\n"
    "  {\"request\": \"state\", \"what\": \"account\"}\n"
    "\n"
    "The game stands still between requests; \"advance\" runs the timers of\n"
    "`taviro-tool play` on the same virtual clock, so the same start clock and\n"
    "the same requests always give the same answers. Every answer has\n"
    "\"ok\": true and its data, or \"ok\": false and an \"error\"; a bad line\n"
    "changes nothing. tools/PROTOCOL.md describes every request.\n";

}  // namespace

int RunServe(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
  // Help counts only as the sole argument and goes to the answer stream with code 0; usage shown
  // after a mistake goes to the error stream instead.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kHelp;
    return 0;
  }
  GameStart start;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const StartWord word = TakeStartWord(args, i, start, "serve", err);
    if (word == StartWord::Bad) return 2;
    if (word == StartWord::Other) {
      err << "serve: unknown option '" << args[i] << "'\n\n" << kHelp;
      return 2;
    }
  }
  if (!start.Complete()) {
    err << kHelp;
    return 2;
  }
  // The clock is dereferenced here, so the completeness check above has to come first.
  ServeSession session(*start.clock);
  if (!session.Start(start, err)) return 1;
  ServeLines(session, std::cin, out);
  return 0;
}
