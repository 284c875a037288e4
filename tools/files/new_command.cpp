/*
 * Builds a new game from a company file with a fixed clock and saves it. RunNew reads its
 * arguments, gives the parsed time to a FixedClockHost and runs a GameSession on that host, so a
 * session that asks its host for the time gets the given one. Usage mistakes return 2; a failed
 * start or save returns 1.
 */
#include "new_command.h"

#include <ostream>

#include "game/game_session.h"
#include "game/new_game.h"
#include "game/saved_game.h"
#include "headless/game_start.h"
#include "headless/quiet_host.h"
#include "market/company_file.h"

namespace {

constexpr const char* kHelp =
    "usage: taviro-tool new COMPANY.cos --clock HH:MM:SS.CC --out GAME.gam\n"
    "\n"
    "Sets up a new game from the company file exactly as File > New does, with\n"
    "the random numbers reseeded from the given time of day wherever the game\n"
    "reseeds, and saves it. The same file and time always give the same game.\n";

// Tells the given time of day and keeps the last error the engine shows.
class FixedClockHost : public QuietHost {
 public:
  explicit FixedClockHost(ClockTime clock) : clock_(clock) {}
  // Answers the same time on each call, so repeated reseeding from it starts from the same value.
  ClockTime TimeOfDay() override { return clock_; }
  void ShowError(const std::string& text) override { lastError = text; }

  std::string lastError;

 private:
  ClockTime clock_;
};

}  // namespace

int RunNew(const SubcommandArgs& args, std::ostream& out, std::ostream& err) {
  std::string companyPath, clockText, gamePath;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // Checked as the words are walked, so help wins over missing arguments, but a "--help" right
    // after --clock or --out is taken as that option's value.
    if (args[i] == "--help" || args[i] == "-h") {
      out << kHelp;
      return 0;
    }
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--clock" && hasValue) {
      clockText = args[++i];
    } else if (args[i] == "--out" && hasValue) {
      gamePath = args[++i];
    } else if (companyPath.empty() && !args[i].starts_with("--")) {
      companyPath = args[i];
    } else {
      err << kHelp;
      return 2;
    }
  }
  if (companyPath.empty() || clockText.empty() || gamePath.empty()) {
    err << kHelp;
    return 2;
  }
  const std::optional<ClockTime> clock = ParseClockTime(clockText);
  if (!clock) {
    err << "new: --clock needs a time of day HH:MM:SS.CC, e.g. 09:30:00.00\n";
    return 2;
  }

  // Declared before the session that uses it, so that it is destroyed after it.
  FixedClockHost host(*clock);
  GameSession session(host);
  // New replaces the game the program started with before it reads the file.
  session.ReplaceGame();
  // NewGame returns just success or failure; its message arrives through ShowError, whereas
  // SaveGame below fills a string.
  if (!NewGame(session, companyPath)) {
    err << "new: " << host.lastError << "\n";
    return 1;
  }
  std::string error;
  if (!SaveGame(session, gamePath, error)) {
    err << "new: " << error << "\n";
    return 1;
  }
  const GameState& state = session.State();
  out << "wrote " << gamePath << ": " << state.Companies.size() << " companies, game date " << state.Timer->Today.sText
      << "\n";
  return 0;
}
