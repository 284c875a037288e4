/*
 * Drives the game clock: timer ticks come in, and a due tick moves the date one day on and runs
 * the work that belongs to it. DayTimerTimer calls AdvanceOneDay for the calendar work of years,
 * quarters, months and weeks, then DailyStep for mail, clean-up and trading. The news and ticker
 * ticks run between day steps and stand aside while one is running. A false result from the step
 * functions means the game is over, and callers must stop at once.
 */
#include "game/day_cycle.h"

#include <algorithm>
#include <vector>

#include "bank/banker.h"
#include "game/confirmation_mail.h"
#include "game/game_over.h"
#include "game/game_prefs.h"
#include "game/game_session.h"
#include "game/news_tick.h"
#include "game/order_execution.h"
#include "game/progress_recording.h"
#include "game/series_roll.h"
#include "game/ticker_step.h"
#include "market/market_activity.h"
#include "market/ticker.h"

namespace {

constexpr std::uint16_t kWeeksPerFiftyTwoWeekStep = 52;

// Marks a day step as running for as long as it lasts, whatever way it ends.
class DayStepGuard {
 public:
  // Host calls made during a step could let another timer tick in; TickMayAct sees this flag and
  // turns that tick away. Clearing it in the destructor covers the early returns of DayTimerTimer.
  // Copying is disabled because a destroyed copy would clear the flag too soon.
  explicit DayStepGuard(GameContext& context) : context_(context) { context_.DayStepRunning = true; }
  ~DayStepGuard() { context_.DayStepRunning = false; }
  DayStepGuard(const DayStepGuard&) = delete;
  DayStepGuard& operator=(const DayStepGuard&) = delete;

 private:
  GameContext& context_;
};

bool TickMayAct(const GameSession& session) { return !session.context.DayStepRunning && session.GameIsOpen(); }

// The text is also kept in the context because the next ticker tick builds its text from it.
void ShowTickerBar(GameContext& context, const std::string& text) {
  context.TickerBarText = text;
  context.host.SetTickerBar(text);
}

}  // namespace

void DayTimerTimer(GameSession& session) {
  if (!TickMayAct(session)) return;
  GameContext& context = session.context;
  DayStepGuard guard(context);
  TimerC& timer = *session.State().Timer;
  if (!timer.DayIsDue(context.host.TimeOfDay().DayFraction())) return;
  // The time is noted before the work starts, so the day counts as taken even if the step ends
  // early.
  timer.dLastDayTime = timer.dNowTime;
  if (!AdvanceOneDay(session)) return;
  if (!DailyStep(session)) return;
  GameState& state = session.State();
  // Reached only when the whole day went through, so the save prompt can't appear halfway through
  // a day or after the game has ended.
  state.Prefs->RecordDayStep(state.Timer->dNowTime);
  if (AutoSaveCheck(*state.Prefs)) context.host.BroadcastToWindows(kAutoSavePromptCode);
}

void NewsTimerTimer(GameSession& session) {
  if (!TickMayAct(session)) return;
  NewsTick(session.State(), session.context);
}

// Off and unknown speeds give 0, which is no usable interval.
int TickerIntervalMs(std::uint8_t tickerSpeed) {
  switch (tickerSpeed) {
    case kTickerFast: return 500;
    case kTickerMedium: return 1250;
    case kTickerSlow: return 2250;
    default: return 0;
  }
}

void TickerTimerTimer(GameSession& session) {
  if (!TickMayAct(session)) return;
  GameContext& context = session.context;
  GameState& state = session.State();
  const TimerC& timer = *state.Timer;
  // Off is tested before the trading day, so a stopped ticker shows its own text on holidays too.
  if (timer.enTickerSpeed == kTickerOff) {
    ShowTickerBar(context, kTickerOffText);
    return;
  }
  if (!timer.IsTradingDay(timer.Today)) {
    ShowTickerBar(context, kNoTradingDayText);
    return;
  }
  TickerStep(state, context);
  ShowTickerBar(context, NextTickerBarText(context.TickerBarText, state.Ticker->sText, context.host.TickerBarWidth()));
  context.host.BroadcastToWindows(kTickerMovedCode);
}

// Going from 31 December to 1 January runs the yearly, quarterly and monthly steps in that order,
// then the weekly one if the new day is a Saturday. From 31 March to 1 April the yearly step drops
// out. The date has already moved when a failed monthly step returns false, and the weekly work is
// then skipped.
bool AdvanceOneDay(GameSession& session) {
  GameState& state = session.State();
  GameContext& context = session.context;
  TimerC& timer = *state.Timer;
  // A copy, since NextDay changes Today in place and the tests below compare the two dates.
  const DateC previous = timer.Today;
  timer.Today.NextDay();
  ++timer.iDaysPlayed;
  if (previous.iYear != timer.Today.iYear) {
    ++timer.iYearsPlayed;
    YearlyStep(state, context);
  }
  if (previous.IsLastDayOfMonth() && previous.bMonth % 3 == 0) QuarterlyStep(state);
  if (previous.bMonth != timer.Today.bMonth && !MonthlyStep(session)) return false;
  if (timer.Today.bDayOfWeek == DateC::kSaturday) {
    ++timer.iWeeksPlayed;
    WeeklyStep(state, context);
    // The counter was raised just above, so this first holds in week 52 and then in week 104, not
    // at the start.
    if (timer.iWeeksPlayed % kWeeksPerFiftyTwoWeekStep == 0) FiftyTwoWeekStep(state);
  }
  return true;
}

// The order matters: companies close their year with the economy's figures before YearlyReset
// clears the way for the next one, and the government is updated before the personal figures that
// read it.
void YearlyStep(GameState& state, GameContext& context) {
  for (const auto& company : state.Companies) company->YearEnd(*state.Economy);
  context.host.BroadcastToWindows(kYearDoneCode);
  state.Government->YearlyUpdate(context);
  state.PersonalInfo->YearlyUpdate(*state.Government);
  context.host.ReportEvent({GameEventKind::YearEndTax});
  state.Economy->YearlyReset();
}

void QuarterlyStep(GameState& state) { state.Economy->QuarterlyUpdate(); }

// The bank closes its month before income is worked out, and the government is updated before
// PersonalInfo reads it. The game-over check comes last so that it judges the month's final
// figures.
bool MonthlyStep(GameSession& session) {
  GameState& state = session.State();
  GameContext& context = session.context;
  for (const auto& company : state.Companies) company->MonthEnd(*state.Timer);
  context.host.BroadcastToWindows(kMonthDoneCode);
  state.Bank->CloseMonth(state.PersonalInfo->dAvailCash, state.Timer->Today, context);
  context.host.ReportEvent({GameEventKind::BankMonth});
  state.Government->MonthlyUpdate(context);
  state.PersonalInfo->MonthlyUpdate(state.Timer->iYearsPlayed, *state.Government);
  context.host.ReportEvent({GameEventKind::Income});
  state.Economy->MonthlyUpdate(context);
  state.AverageStats->MonthlyUpdate();
  state.IndexStats->MonthlyUpdate();
  return !GameOverCheck(session);
}

void WeeklyStep(GameState& state, GameContext& context) {
  for (const auto& company : state.Companies) company->WeekEnd();
  context.host.BroadcastToWindows(kWeekDoneCode);
  // With draws from 0 to 9, the values 5 to 9 set the mood to true, an even chance each week.
  context.MarketMood = context.Random(10) > 4;
}

void FiftyTwoWeekStep(GameState& state) {
  for (const auto& company : state.Companies) company->FiftyTwoWeekEnd();
}

namespace {

// Erasing destroys the records, so pointers returned by DispatchConfirmationMail must no longer be
// in use.
void PurgeFinishedRecords(std::vector<std::unique_ptr<TradeRecordC>>& records) {
  std::erase_if(records, [](const auto& record) { return record->bFinished == 1; });
}

// One trading day: the player's records, every company's end of day, the
// loan's interest, the stock average, the composite index and its options;
// last, the records on rolled series take their contracts' new numbers.
void TradingDay(GameState& state, GameContext& context) {
  const TimerC& timer = *state.Timer;
  ProcessTradeRecords(state, context);
  // Collects the option containers whose series rolled today, for FollowRolledSeries at the end.
  // Trade records are processed before this loop, while their series numbers still match the
  // containers.
  std::vector<const OptnSeriesCntrC*> rolled;
  for (const auto& company : state.Companies) {
    if (EndOfDayBlock(*company, timer, context)) rolled.push_back(&company->EquityOptions);
  }
  state.Bank->Loan.AccrueInterest(timer.Today);
  state.AverageStats->DailyUpdate(state.Companies);
  state.IndexStats->DailyUpdate(state.Companies);
  // The index rolls after its own daily update, because the roll reads the daily levels.
  if (state.IndexOptions->RollSeries(timer, PreviousClosesOf(state.IndexStats->DailyLevels)))
    rolled.push_back(state.IndexOptions.get());
  FollowRolledSeries(state, rolled);
}

}  // namespace

// Expects AdvanceOneDay to have moved the date already. Mail goes out before the purge and before
// today's trading, so trades settled below are confirmed at the next day step.
bool DailyStep(GameSession& session) {
  GameState& state = session.State();
  GameContext& context = session.context;
  HostInterface& host = context.host;
  TimerC& timer = *state.Timer;
  host.SetDateBar(timer.Today.sText);
  if (state.Prefs->bSoundEffects != 0) host.Beep();
  for (const TradeRecordC* record : DispatchConfirmationMail(state.TradeRecords)) host.ShowConfirmationMail(*record);
  if (timer.Today.bDayOfWeek == DateC::kSaturday) {
    PurgeFinishedRecords(state.TradeRecords);
    // Skips ahead within the same step: with no trading on Saturday and Sunday, Monday is traded
    // at once, or Tuesday if Monday is a holiday. Days passed over still get their month and year
    // work from AdvanceOneDay.
    for (int i = 0; i < kMostDaysWithoutTrading && !timer.IsTradingDay(timer.Today); ++i) {
      if (!AdvanceOneDay(session)) return false;
      host.SetDateBar(timer.Today.sText);
    }
  }
  // A holiday on another weekday ends here, with its date and mail shown but no prices moved.
  if (!timer.IsTradingDay(timer.Today)) return true;
  TradingDay(state, context);
  // Progress is recorded after trading and before the broadcasts, so windows that redraw find the
  // new day's figures.
  RecordProgress(state);
  host.BroadcastToWindows(kDayDoneCode);
  host.BroadcastToWindows(kTradeListChangedCode);
  return true;
}
