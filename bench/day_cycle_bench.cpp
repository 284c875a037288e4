// The game's timer handlers: one trading day's step, one ticker tick and one
// news tick on a market of 60 companies with 200 open trade records, and
// five game years of headless play on the shipped market.
#include <benchmark/benchmark.h>

#include <ostream>
#include <stdexcept>
#include <streambuf>

#include "game/day_cycle.h"
#include "game/game_session.h"
#include "game/new_game.h"
#include "market/company_file.h"
#include "play_host.h"
#include "play_runner.h"

namespace {

const std::string kLargeMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/large.cos";
const std::string kStandardMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/standard.cos";
constexpr std::size_t kCompanies = 60;
constexpr int kRecords = 200;
constexpr std::int64_t kSixYearsMs = 6LL * 270 * 30 * 1000;

// Swallows the headless player's lines.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// A game of 60 companies with 100 long positions and 100 buy orders that
// stay open (their limit is far below every price), on a Wednesday.
class BusyMarket {
 public:
  BusyMarket() : out_(&buffer_), host_(out_, ClockTime{10, 0, 0, 0}), session_(host_) {
    if (!NewGame(session_, kLargeMarket)) throw std::runtime_error("no market at " + kLargeMarket);
    GameState& state = session_.State();
    if (state.Companies.size() > kCompanies) state.Companies.resize(kCompanies);
    state.Timer->Today = DateC(13, 5, 7, 4);
    state.Timer->Today.RefreshText();
    state.Timer->enTickerSpeed = kTickerFast;
    for (int i = 0; i < kRecords; ++i) {
      const CompanyC& company = *state.Companies[static_cast<std::size_t>(i) % kCompanies];
      auto r = std::make_unique<TradeRecordC>();
      r->sSecurity = company.sName;
      r->sSymbol = company.Stock.sSymbol;
      r->enTimeLimit = tlGoodTillCancelled;
      r->liQuantity = 100;
      r->OpenDate.CopyDateFrom(state.Timer->Today);
      if (i % 2 == 0) {
        r->bOpenFilled = 1;
        r->dPrice = company.Stock.dLastTrade;
      } else {
        r->dPriceLimit = 0.125;
      }
      state.TradeRecords.push_back(std::move(r));
    }
    start_ = state.Timer->Today;
  }

  GameSession& Session() { return session_; }
  // Back to the Wednesday, so that every step is the same kind of day.
  void Rewind() { session_.State().Timer->Today = start_; }

 private:
  NullBuffer buffer_;
  std::ostream out_;
  PlayHost host_;
  GameSession session_;
  DateC start_;
};

void TradingDayStep(benchmark::State& bench) {
  BusyMarket market;
  for (auto _ : bench) {
    bench.PauseTiming();
    market.Rewind();
    bench.ResumeTiming();
    benchmark::DoNotOptimize(AdvanceOneDay(market.Session()) && DailyStep(market.Session()));
  }
}
BENCHMARK(TradingDayStep)->Unit(benchmark::kMicrosecond);

void TickerTick(benchmark::State& bench) {
  BusyMarket market;
  for (auto _ : bench) TickerTimerTimer(market.Session());
}
BENCHMARK(TickerTick);

void NewsTick(benchmark::State& bench) {
  BusyMarket market;
  for (auto _ : bench) NewsTimerTimer(market.Session());
}
BENCHMARK(NewsTick);

void FiveGameYears(benchmark::State& bench) {
  NullBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : bench) {
    PlayHost host(out, ClockTime{10, 0, 0, 0});
    GameSession session(host);
    if (!NewGame(session, kStandardMarket)) {
      bench.SkipWithError("no shipped market");
      break;
    }
    session.State().Timer->enTickerSpeed = kTickerFast;
    benchmark::DoNotOptimize(PlayGame(session, host, kSixYearsMs, out));
  }
}
BENCHMARK(FiveGameYears)->Unit(benchmark::kMillisecond);

}  // namespace
