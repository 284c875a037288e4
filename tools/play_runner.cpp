/*
 * Drives the game by jumping a virtual clock from one timer's due time to the next, without
 * waiting in between. Each round takes the earliest due time, gives it to the host and calls the
 * handlers due then, which change the session's game; the day line is read back from that game.
 */
#include "play_runner.h"

#include <algorithm>
#include <ostream>

#include "core/number_text.h"
#include "game/day_cycle.h"
#include "game/game_session.h"
#include "play_host.h"

std::string DayLine(const GameState& state) {
  return state.Timer->Today.sText + "  index " + FloatToText(state.IndexStats->DailyLevels[0]) +
         "  average " + FloatToText(state.AverageStats->DailyAverages[0]) + "  cash " +
         FloatToText(state.PersonalInfo->dAvailCash);
}

PlayOutcome PlayGame(GameSession& session, PlayHost& host, std::int64_t durationMs,
                     std::ostream& out, const MonthEndHook& atMonthEnd) {
  PlayOutcome outcome;
  std::int64_t nextDay = kDayTimerIntervalMs;
  std::int64_t nextNews = kNewsTimerIntervalMs;
  std::int64_t tickerInterval = kFirstTickerIntervalMs;
  std::int64_t nextTicker = tickerInterval;
  while (session.GameIsOpen()) {
    const std::int64_t now = std::min({nextDay, nextNews, nextTicker});
    // A timer due exactly at durationMs still fires.
    if (now > durationMs) break;
    host.SetElapsedMs(now);
    if (nextDay == now) {
      nextDay += kDayTimerIntervalMs;
      const std::uint16_t daysBefore = session.State().Timer->iDaysPlayed;
      const std::uint8_t monthBefore = session.State().Timer->Today.bMonth;
      DayTimerTimer(session);
      // Tested before the state is read again; news and ticker ticks due at this same moment are
      // dropped.
      if (!session.GameIsOpen()) {
        outcome.gameEnded = true;
        break;
      }
      if (session.State().Timer->iDaysPlayed != daysBefore) {
        ++outcome.daySteps;
        out << DayLine(session.State()) << "\n";
      }
      if (atMonthEnd && session.State().Timer->Today.bMonth != monthBefore) atMonthEnd(session);
    }
    if (nextNews == now) {
      nextNews += kNewsTimerIntervalMs;
      NewsTimerTimer(session);
    }
    if (nextTicker == now) {
      TickerTimerTimer(session);
      // The tick sets the timer's interval from the ticker speed; off keeps it.
      const int interval = TickerIntervalMs(session.State().Timer->enTickerSpeed);
      if (interval > 0) tickerInterval = interval;
      // Counted from this tick with the interval just read, so a changed speed takes effect at
      // once.
      nextTicker = now + tickerInterval;
    }
  }
  return outcome;
}
