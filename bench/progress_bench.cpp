// Taking the day's row of the player's progress, as every trading day ends:
// to be set against the plain day step of day_bench on the same grid.
// Built only where the engine keeps the history, so that a run against an
// older commit (scripts/bench.sh --vs) still builds the other benchmarks.
#if __has_include("game/progress_recording.h")
#include "bench_game.h"
#include "game/day_cycle.h"
#include "game/progress_recording.h"

namespace {

void RecordProgressRow(benchmark::State& bench) {
  BenchGame game(static_cast<std::size_t>(bench.range(0)), static_cast<std::size_t>(bench.range(1)),
                 ScriptedPrices::AwayFromTheMarket);
  game.PlaceRecords();
  // In a game the row is taken right after the day's pass over the records:
  // one day's step first, so that the records are as the row finds them.
  if (!AdvanceOneDay(game.Session()) || !DailyStep(game.Session())) {
    bench.SkipWithError("the game ended");
    return;
  }
  GameState& state = game.State();
  // Every iteration records the same day again, which replaces its row.
  for (auto _ : bench) RecordProgress(state);
  benchmark::DoNotOptimize(state.History->Days.back());
}
BENCHMARK(RecordProgressRow)->Apply(MarketAndRecords)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
