/*
 * Implements the play subcommand: ParseArgs fills a PlayArgs, StartGame opens the session on a
 * PlayHost, PlayGame runs it, and the result is written as a saved game with its history. The
 * game-over hook is set after StartGame and before PlayGame, because a game that ends by rule must
 * be captured at that moment, while one that runs out of time is saved from the live session. The
 * exit status is 2 for bad arguments, 1 when opening or writing fails, 3 when the checks found
 * problems and 0 otherwise.
 */
#include "play_command.h"

#include <charconv>
#include <ostream>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "game/game_session.h"
#include "game/progress_history_file.h"
#include "game/saved_game.h"
#include "headless/game_start.h"
#include "play_checks.h"
#include "play_host.h"
#include "play_runner.h"

namespace {

constexpr const char* kHelp =
    "usage: taviro-tool play GAME.gam --clock HH:MM:SS.CC --seconds N --out OUT.gam\n"
    "                        [--check]\n"
    "       taviro-tool play --company-file FILE.cos --clock HH:MM:SS.CC --seconds N\n"
    "                        --out OUT.gam [--check]\n"
    "\n"
    "Opens the saved game (or starts a new game from the company file) and plays\n"
    "it for N seconds of a virtual clock that starts at the given time of day:\n"
    "the day timer every 5000 ms, the news timer every 3000 ms and the ticker\n"
    "timer at the game's ticker speed, each at its next firing. Timers due at\n"
    "the same moment fire in the order day, news, ticker. Every question is\n"
    "answered No. Prints one line per game day (date, composite index, stock\n"
    "average, available cash) and every message shown, then writes the game to\n"
    "OUT.gam and its history, day by day, to OUT.history beside it. When the game\n"
    "ends by rule, the game-over messages are printed and OUT.gam holds the game\n"
    "as it stood when the check ended it. The same start clock gives the same\n"
    "output.\n"
    "\n"
    "With --check, the game is checked at the start, after every day that ends\n"
    "a month and at game over: each problem found is printed as a line\n"
    "\"problem: DATE: TEXT\", and the exit status is 3 when there was any.\n";

// A seconds value of -1 means that --seconds was not given: 0 is a valid length, so it cannot
// serve as the mark.
struct PlayArgs {
  GameStart start;
  std::string outFile;
  long long seconds = -1;
  bool check = false;
};

// from_chars stops at the first character it cannot use, so comparing its end with the text's end
// refuses "90s", and an empty or overflowing text fails through ec.
bool ParseSeconds(const std::string& text, long long& seconds) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  return ec == std::errc() && end == text.data() + text.size() && seconds >= 0;
}

bool ParseArgs(const SubcommandArgs& args, PlayArgs& parsed, std::ostream& err) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--check") {
      parsed.check = true;
      continue;
    }
    // The start words are tried first; only what TakeStartWord does not claim falls through to the
    // options below. It was given err, so nothing is added here when a word is bad.
    const StartWord start = TakeStartWord(args, i, parsed.start, "play", err);
    if (start == StartWord::Bad) return false;
    if (start == StartWord::Taken) continue;
    // Each option from here on takes a value, which is why --check is handled above. The increment
    // below skips that value, and a repeated option keeps the last one.
    if (i + 1 >= args.size()) {
      err << "play: '" << word << "' needs a value\n";
      return false;
    }
    const std::string& value = args[++i];
    if (word == "--out") {
      parsed.outFile = value;
    } else if (word == "--seconds") {
      if (!ParseSeconds(value, parsed.seconds)) {
        err << "play: --seconds needs a whole number of seconds, 0 or more\n";
        return false;
      }
    } else {
      err << "play: unknown option '" << word << "'\n\n" << kHelp;
      return false;
    }
  }
  // Required options are tested after the loop so that they may come in any order.
  if (!parsed.start.Complete() || parsed.seconds < 0 || parsed.outFile.empty()) {
    err << kHelp;
    return false;
  }
  return true;
}

// Prints the problems of the game at this moment; returns how many.
std::size_t PrintProblems(const GameState& state, PlayMoment moment, std::ostream& out) {
  const std::vector<std::string> problems = PlayProblems(state, moment);
  for (const std::string& p : problems) out << "problem: " << state.Timer->Today.sText << ": " << p << "\n";
  return problems.size();
}

}  // namespace

int RunPlay(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kHelp;
    return 0;
  }
  PlayArgs parsed;
  if (!ParseArgs(args, parsed, err)) return 2;
  PlayHost host(out, *parsed.start.clock);
  GameSession session(host);
  if (!StartGame(session, parsed.start, "play", err)) return 1;

  // The game as the game-over check found it, taken before the check
  // replaces it with an empty one.
  std::vector<std::uint8_t> endedGame;
  std::string error;
  bool endedGameTaken = false;
  ProgressHistoryC endedHistory;
  std::size_t problems = 0;
  // The hook captures these locals by reference, so they have to stay alive until PlayGame
  // returns. The game is turned into bytes and the history copied by value here, since nothing
  // read from the session later would still be the ended game.
  host.onGameOver = [&] {
    if (parsed.check) problems += PrintProblems(session.State(), PlayMoment::GameOverCheck, out);
    endedGameTaken = SavedGameBytes(session.State(), host, endedGame, error);
    endedHistory = *session.State().History;
  };
  MonthEndHook atMonthEnd;
  // Without --check the hook stays empty and PlayGame skips it.
  if (parsed.check) {
    problems += PrintProblems(session.State(), PlayMoment::AfterDayTick, out);
    atMonthEnd = [&](GameSession& s) { problems += PrintProblems(s.State(), PlayMoment::AfterDayTick, out); };
  }

  out << "start " << DayLine(session.State()) << "\n";
  // PlayGame counts in milliseconds: --seconds 60 becomes 60000.
  const PlayOutcome outcome = PlayGame(session, host, parsed.seconds * 1000, out, atMonthEnd);
  out << (outcome.gameEnded ? "game over" : "end of time") << " after " << outcome.daySteps << " game days\n";
  // For an ended game each step runs only if the one before it succeeded, so error holds the text
  // of the first failure, including one from inside the hook.
  const bool written = outcome.gameEnded ? endedGameTaken && WriteFileAtomically(parsed.outFile, endedGame, error) &&
                                               WriteHistoryBeside(parsed.outFile, endedHistory, error)
                                         : SaveGame(session, parsed.outFile, error);
  if (!written) {
    err << "play: " << error << "\n";
    return 1;
  }
  // Problems change the status only after the output is written; a failed write has already
  // returned 1.
  return problems > 0 ? 3 : 0;
}
