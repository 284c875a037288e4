/*
 * Plays one game without a window, straight from the command line. The arguments are parsed into a
 * PlayArgs, a new game is started from the company file on a host that keeps a virtual clock, and
 * the timer loop then plays it until the time is up or the game is over. No game is started before
 * all three options have been accepted. A refused command line returns 2, a game that does not
 * start returns 1, and a finished run or a request for help returns 0.
 */
#include "play_command.h"

#include <charconv>
#include <ostream>
#include <string>

#include "core/game_session.h"
#include "market/company_file.h"
#include "play_host.h"
#include "play_runner.h"

namespace {

constexpr const char* kHelp =
    "usage: taviro-tool play --company-file FILE.cos --clock HH:MM:SS.CC --seconds N\n"
    "\n"
    "Starts a new game from the company file and plays it for N seconds of a\n"
    "virtual clock that starts at the given time of day: the day timer every\n"
    "5000 ms, the news timer every 3000 ms and the ticker timer at the game's\n"
    "ticker speed, each at its next firing; timers due at the same moment fire\n"
    "in the order day, news, ticker. Every question is answered No. Prints one\n"
    "line per game day (date, composite index, stock average, available cash)\n"
    "and every message shown. When the game ends by rule the game-over messages\n"
    "are printed and the run ends there. The same start clock gives the same\n"
    "output.\n";

struct PlayArgs {
  std::string companyFile;
  ClockTime clock;
  // Stands for "not given". Since a negative value is refused, 0 stays a valid length.
  long long seconds = -1;
};

bool ParseArgs(const SubcommandArgs& args, PlayArgs& parsed, std::ostream& err) {
  bool haveClock = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& key = args[i];
    if (i + 1 >= args.size()) {
      err << "taviro-tool play: '" << key << "' needs a value\n";
      return false;
    }
    const std::string& value = args[++i];
    if (key == "--company-file") {
      parsed.companyFile = value;
    } else if (key == "--clock") {
      if (!ParseClockTime(value, parsed.clock)) {
        err << "taviro-tool play: '" << value << "' is not a time of day HH:MM:SS.CC\n";
        return false;
      }
      haveClock = true;
    } else if (key == "--seconds") {
      // from_chars stops at the first character it cannot use, so "60s" yields 60 with `end` short
      // of the text's end; a number too large sets `ec`. Both are refused.
      const auto [end, ec] =
          std::from_chars(value.data(), value.data() + value.size(), parsed.seconds);
      if (ec != std::errc() || end != value.data() + value.size() || parsed.seconds < 0) {
        err << "taviro-tool play: '" << value << "' is not a number of seconds\n";
        return false;
      }
    } else {
      err << "taviro-tool play: unknown option '" << key << "'\n\n" << kHelp;
      return false;
    }
  }
  if (parsed.companyFile.empty() || !haveClock || parsed.seconds < 0) {
    err << kHelp;
    return false;
  }
  return true;
}

}  // namespace

int RunPlay(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kHelp;
    return 0;
  }
  PlayArgs parsed;
  if (!ParseArgs(args, parsed, err)) return 2;
  // Declared before the session, which is built on it, so that it is destroyed after it.
  PlayHost host(out, parsed.clock);
  GameSession session(host);
  if (!NewGame(session, parsed.companyFile)) return 1;
  out << "start " << DayLine(session.State()) << "\n";
  const PlayOutcome outcome = PlayGame(session, host, parsed.seconds * 1000, out);
  out << (outcome.gameEnded ? "game over" : "end of time") << " after " << outcome.daySteps
      << " game days\n";
  return 0;
}
