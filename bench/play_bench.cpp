// Five game years played headless: the day, news and ticker timers on the
// virtual clock until the game ends by rule, with the scripted player
// topping its records up at every month's end.
#include "bench_game.h"
#include "play/play_runner.h"
#include "play/scripted_player.h"

namespace {

// Longer than any game: five years of trading end it first.
constexpr std::int64_t kSixYearsMs = 6LL * 270 * 30 * 1000;

void FiveGameYears(benchmark::State& bench) {
  const auto companies = static_cast<std::size_t>(bench.range(0));
  const auto records = static_cast<std::size_t>(bench.range(1));
  const MonthEndHook topUp = [records](GameSession& session) { TopUpTradeRecords(session.State(), records); };
  for (auto _ : bench) {
    bench.PauseTiming();
    BenchGame game(companies, records);
    bench.ResumeTiming();
    benchmark::DoNotOptimize(PlayGame(game.Session(), game.Host(), kSixYearsMs, game.Out(), topUp));
  }
}
BENCHMARK(FiveGameYears)->Apply(MarketAndRecords)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
