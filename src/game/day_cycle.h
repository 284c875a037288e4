#pragma once
// The day cycle and the other two timers' handlers. The main window calls the
// three handlers from its day (5000 ms), news (3000 ms) and ticker timers.
//
// Re-entry: a message box shown inside a day step keeps the event loop
// running. A day tick that arrives meanwhile does nothing, and news and
// ticker ticks do nothing until the day step has ended.
#include <cstdint>

#include "game/notification_codes.h"

class GameSession;
class GameState;
struct GameContext;

inline constexpr int kDayTimerIntervalMs = 5000;
inline constexpr int kNewsTimerIntervalMs = 3000;

// The day timer: when the next game day is due, moves the calendar on, runs
// the period steps and the daily step, then the auto-save check.
void DayTimerTimer(GameSession& session);
// The news timer: one news item on the news bar.
void NewsTimerTimer(GameSession& session);
// The ticker timer: one market event on a trading day, on the ticker bar.
void TickerTimerTimer(GameSession& session);

// The ticker timer's interval for a ticker speed: 500, 1250 or 2250 ms; 0 when
// the ticker is off, which keeps the interval it had.
int TickerIntervalMs(std::uint8_t tickerSpeed);

// The steps below return false when the game ended inside them (the game
// over check replaced the game); nothing of the old game may run after that.

// Moves Today on by one day and runs the period steps whose boundaries it
// crossed: year, quarter, month, then week and 52 weeks.
[[nodiscard]] bool AdvanceOneDay(GameSession& session);
[[nodiscard]] bool MonthlyStep(GameSession& session);
// The date bar, mail, the weekend and holiday skip and one trading day.
[[nodiscard]] bool DailyStep(GameSession& session);

void YearlyStep(GameState& state, GameContext& context);
void QuarterlyStep(GameState& state);
void WeeklyStep(GameState& state, GameContext& context);
void FiftyTwoWeekStep(GameState& state);
