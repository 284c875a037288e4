/*
 * Steps a game through its virtual timers until the time is up or the game ends, printing a line
 * for each day started.
 */
#include "play_runner.h"

#include <ostream>

#include "core/number_text.h"
#include "game/game_session.h"
#include "headless/virtual_timers.h"

std::string DayLine(const GameState& state) {
  return state.Timer->Today.sText + "  index " + FloatToText(state.IndexStats->DailyLevels[0]) + "  average " +
         FloatToText(state.AverageStats->DailyAverages[0]) + "  cash " + FloatToText(state.PersonalInfo->dAvailCash);
}

PlayOutcome PlayGame(GameSession& session, VirtualClockHost& host, std::int64_t durationMs, std::ostream& out,
                     const MonthEndHook& atMonthEnd) {
  PlayOutcome outcome;
  VirtualTimers timers(session, host);
  // The due time is tested before firing and the limit is inclusive: with durationMs 5000, a timer
  // due at 5000 still fires.
  while (session.GameIsOpen() && timers.NextDueMs() <= durationMs) {
    const TimerFiring firing = timers.FireNext();
    // Tested first, so the tick that ends the game is neither counted nor printed as a day.
    if (firing.gameEnded) {
      outcome.gameEnded = true;
      break;
    }
    if (!firing.dayStarted) continue;
    ++outcome.daySteps;
    out << DayLine(session.State()) << "\n";
    if (firing.monthEnded && atMonthEnd) atMonthEnd(session);
  }
  return outcome;
}
