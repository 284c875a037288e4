// The game's timer handlers on every kind of day: one day step from the day
// before it (a plain day, a month's, a quarter's and a year's end, the day
// the option series roll), one ticker tick and one news tick.
#include <functional>

#include "bench_game.h"
#include "game/day_cycle.h"

namespace {

// The longest search for a day of a kind: a few years of the calendar.
constexpr int kLongestSearchDays = 4 * 365;

using DayTest = std::function<bool(const DateC&)>;

DateC FirstDay(DateC date, const DayTest& test) {
  for (int i = 0; i < kLongestSearchDays && !test(date); ++i) date.NextDay();
  return date;
}

bool MondayToThursday(const DateC& d) { return d.bDayOfWeek >= DateC::kMonday && d.bDayOfWeek <= DateC::kThursday; }

// Lists every option series as a new game would on `listing`, then puts the
// clock on `today`.
void SetCalendar(GameState& state, const DateC& listing, const DateC& today) {
  TimerC& timer = *state.Timer;
  timer.Today = listing;
  for (const auto& company : state.Companies)
    if (company->ffTradesStockOptions) company->EquityOptions.DateForNewGame(timer);
  state.IndexOptions->DateForNewGame(timer);
  timer.Today = today;
  timer.Today.RefreshText();
}

// The day before a step of each kind, with the option series listed so that
// only the roll day rolls them.
enum class DayKind { Plain, MonthEnd, QuarterEnd, YearEnd, OptionRoll };

void PrepareDayBefore(BenchGame& game, DayKind kind) {
  GameState& state = game.State();
  const DateC start = state.Timer->Today;
  DayTest test;
  switch (kind) {
    case DayKind::Plain:
      // Tuesday to Wednesday, inside a month.
      test = [](const DateC& d) { return d.bDayOfWeek == DateC::kTuesday && d.iDay >= 5 && d.iDay <= 20; };
      break;
    case DayKind::MonthEnd:
      test = [](const DateC& d) { return d.IsLastDayOfMonth() && d.bMonth % 3 != 0 && MondayToThursday(d); };
      break;
    case DayKind::QuarterEnd:
      test = [](const DateC& d) {
        return d.IsLastDayOfMonth() && d.bMonth % 3 == 0 && d.bMonth != 12 && MondayToThursday(d);
      };
      break;
    case DayKind::YearEnd:
      test = [](const DateC& d) { return d.bMonth == 12 && d.iDay == 31 && MondayToThursday(d); };
      break;
    case DayKind::OptionRoll:
      // A month's last Friday whose Monday is in the same month.
      test = [](const DateC& d) {
        return d.bDayOfWeek == DateC::kFriday && d.iDay + 7 > DaysInMonth(d.bMonth) &&
               d.iDay + 3 <= DaysInMonth(d.bMonth);
      };
      break;
  }
  const DateC before = FirstDay(start, test);
  DateC listing = before;
  if (kind == DayKind::OptionRoll) {
    // Listed in the month before, so that the near month expires that Friday.
    while (listing.bMonth == before.bMonth) listing.PreviousDay();
  }
  SetCalendar(state, listing, before);
  game.PlaceRecords();
}

// The records wait, as most do on most days: positions held, orders priced
// away from the market. The five-year games fill theirs.
void DayStep(benchmark::State& bench, DayKind kind) {
  BenchGame game(static_cast<std::size_t>(bench.range(0)), static_cast<std::size_t>(bench.range(1)),
                 ScriptedPrices::AwayFromTheMarket);
  PrepareDayBefore(game, kind);
  const DayRewind rewind(game.State());
  // In a game the records have been through the day before's step: one step
  // untimed first, so that every timed one finds them as a game's next day would.
  if (!AdvanceOneDay(game.Session()) || !DailyStep(game.Session())) {
    bench.SkipWithError("the game ended");
    return;
  }
  for (auto _ : bench) {
    bench.PauseTiming();
    rewind.Restore(game.State());
    bench.ResumeTiming();
    benchmark::DoNotOptimize(AdvanceOneDay(game.Session()) && DailyStep(game.Session()));
    if (!game.Session().GameIsOpen()) {
      bench.SkipWithError("the game ended");
      break;
    }
  }
}

void PlainDay(benchmark::State& bench) { DayStep(bench, DayKind::Plain); }
void MonthEndDay(benchmark::State& bench) { DayStep(bench, DayKind::MonthEnd); }
void QuarterEndDay(benchmark::State& bench) { DayStep(bench, DayKind::QuarterEnd); }
void YearEndDay(benchmark::State& bench) { DayStep(bench, DayKind::YearEnd); }
void OptionRollDay(benchmark::State& bench) { DayStep(bench, DayKind::OptionRoll); }

BENCHMARK(PlainDay)->Apply(MarketAndRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(MonthEndDay)->Apply(MarketAndRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(QuarterEndDay)->Apply(MarketAndRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(YearEndDay)->Apply(MarketAndRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(OptionRollDay)->Apply(MarketAndRecords)->Unit(benchmark::kMicrosecond);

void TickerTick(benchmark::State& bench) {
  BenchGame game(static_cast<std::size_t>(bench.range(0)), static_cast<std::size_t>(bench.range(1)));
  for (auto _ : bench) TickerTimerTimer(game.Session());
}
BENCHMARK(TickerTick)->Apply(MarketAndRecords)->Unit(benchmark::kMicrosecond);

void NewsTick(benchmark::State& bench) {
  BenchGame game(static_cast<std::size_t>(bench.range(0)), static_cast<std::size_t>(bench.range(1)));
  for (auto _ : bench) NewsTimerTimer(game.Session());
}
BENCHMARK(NewsTick)->Apply(MarketAndRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
