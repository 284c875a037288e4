// Saved games and company files: saving a game to memory and to a file,
// loading one from memory and from a file, and a new game from a company file.
#include <filesystem>

#include "bench_game.h"
#include "game/new_game.h"
#include "game/saved_game.h"

namespace {

// The folder is created by WriteMarket, so a BenchGame must be built before anything is saved
// here. Saving and loading benchmarks of the same sizes share one file.
std::string SavedGamePath(std::size_t companies, std::size_t records) {
  return (std::filesystem::temp_directory_path() / "taviro-bench" /
          ("game-" + std::to_string(companies) + "-" + std::to_string(records) + ".gam"))
      .string();
}

std::size_t Companies(const benchmark::State& bench) { return static_cast<std::size_t>(bench.range(0)); }
// Needs the second argument that MarketAndRecords supplies; benchmarks registered with MarketSizes
// do not have it.
std::size_t Records(const benchmark::State& bench) { return static_cast<std::size_t>(bench.range(1)); }

void SaveToMemory(benchmark::State& bench) {
  BenchGame game(Companies(bench), Records(bench));
  std::vector<std::uint8_t> bytes;
  std::string error;
  for (auto _ : bench) {
    if (!SavedGameBytes(game.State(), game.Host(), bytes, error)) bench.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(bytes.data());
  }
  // Multiplies the size of the last save by the iterations, which relies on each save of the
  // untouched game having the same size.
  bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * bytes.size()));
}
BENCHMARK(SaveToMemory)->Apply(MarketAndRecords)->Unit(benchmark::kMicrosecond);

void SaveToFile(benchmark::State& bench) {
  BenchGame game(Companies(bench), Records(bench));
  const std::string path = SavedGamePath(Companies(bench), Records(bench));
  std::string error;
  for (auto _ : bench)
    if (!SaveGame(game.Session(), path, error)) bench.SkipWithError(error.c_str());
}
BENCHMARK(SaveToFile)->Apply(MarketAndRecords)->Unit(benchmark::kMicrosecond);

void LoadFromMemory(benchmark::State& bench) {
  BenchGame game(Companies(bench), Records(bench));
  std::vector<std::uint8_t> bytes;
  std::string error;
  // Encoded once before the loop, so the timing covers reading alone.
  if (!SavedGameBytes(game.State(), game.Host(), bytes, error)) bench.SkipWithError(error.c_str());
  for (auto _ : bench) {
    GameIdHeader header;
    // The loaded state is freed at the end of each pass, so its destruction is part of the
    // measured time.
    std::unique_ptr<GameState> state = ReadSavedGame(bytes, "memory", game.Session().context, header, error);
    if (!state) bench.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(state.get());
  }
}
BENCHMARK(LoadFromMemory)->Apply(MarketAndRecords)->Unit(benchmark::kMicrosecond);

void LoadFromFile(benchmark::State& bench) {
  BenchGame game(Companies(bench), Records(bench));
  const std::string path = SavedGamePath(Companies(bench), Records(bench));
  std::string error;
  // Writes the file itself instead of relying on SaveToFile having run, since benchmarks can be
  // filtered.
  if (!SaveGame(game.Session(), path, error)) bench.SkipWithError(error.c_str());
  for (auto _ : bench)
    if (!LoadGame(game.Session(), path, error)) bench.SkipWithError(error.c_str());
}
BENCHMARK(LoadFromFile)->Apply(MarketAndRecords)->Unit(benchmark::kMicrosecond);

void NewGameFromFile(benchmark::State& bench) {
  BenchGame game(Companies(bench), 0);
  // The BenchGame above has already had this market written, so this only looks up the path. Each
  // timed pass then starts a new game in the same session.
  const std::string& path = MarketFile(Companies(bench));
  for (auto _ : bench)
    if (!NewGame(game.Session(), path)) bench.SkipWithError("no market");
}
BENCHMARK(NewGameFromFile)->Apply(MarketSizes)->Unit(benchmark::kMicrosecond);

}  // namespace
