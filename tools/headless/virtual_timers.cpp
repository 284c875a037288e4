/*
 * Steps a game session through three absolute due times, earliest first. FireNext moves the host's
 * clock before it calls the timer's handler, so the handler runs at its due time, and then only
 * that timer gets a new due time. Others due at the same moment wait for the next call.
 */
#include "virtual_timers.h"

#include <algorithm>

#include "game/day_cycle.h"
#include "game/game_session.h"
#include "virtual_clock_host.h"

VirtualTimers::VirtualTimers(GameSession& session, VirtualClockHost& host)
    : session_(session),
      host_(host),
      nextDay_(host.ElapsedMs() + kDayTimerIntervalMs),
      nextNews_(host.ElapsedMs() + kNewsTimerIntervalMs),
      nextTicker_(host.ElapsedMs() + kFirstTickerIntervalMs) {}

std::int64_t VirtualTimers::NextDueMs() const { return std::min({nextDay_, nextNews_, nextTicker_}); }

TimerFiring VirtualTimers::FireNext() {
  const std::int64_t now = NextDueMs();
  host_.SetElapsedMs(now);
  // From a start at 0 ms, day and news meet at 15000: this call fires the day, the next one the
  // news at the same time.
  if (nextDay_ == now) {
    nextDay_ += kDayTimerIntervalMs;
    return FireDay();
  }
  if (nextNews_ == now) {
    nextNews_ += kNewsTimerIntervalMs;
    NewsTimerTimer(session_);
    return {GameTimer::News};
  }
  TickerTimerTimer(session_);
  // The tick sets the timer's interval from the ticker speed; off keeps it.
  const int interval = TickerIntervalMs(session_.State().Timer->enTickerSpeed);
  if (interval > 0) tickerInterval_ = interval;
  nextTicker_ = now + tickerInterval_;
  return {GameTimer::Ticker};
}

TimerFiring VirtualTimers::FireDay() {
  TimerFiring firing{GameTimer::Day};
  const std::uint16_t daysBefore = session_.State().Timer->iDaysPlayed;
  const std::uint8_t monthBefore = session_.State().Timer->Today.bMonth;
  DayTimerTimer(session_);
  // A closed game's state is not read, so dayStarted and monthEnded stay false.
  if (!session_.GameIsOpen()) {
    firing.gameEnded = true;
    return firing;
  }
  firing.dayStarted = session_.State().Timer->iDaysPlayed != daysBefore;
  firing.monthEnded = session_.State().Timer->Today.bMonth != monthBefore;
  return firing;
}
