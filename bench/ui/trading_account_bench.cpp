// The trading account statement redrawing on the trade-list code: a market
// of 60 companies with 200 records, half of them positions and half orders
// waiting for a fill, in the main window offscreen. Between redraws every
// price moves, as after a trading day, so that every row changes.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <stdexcept>

#include "busy_main_form.h"
#include "game/notification_codes.h"
#include "game/trading_account.h"
#include "ui/trading/trading_account_form.h"

namespace {

constexpr std::size_t kCompanies = 60;

TTradingAccountForm& OpenAccount(BusyMainForm& game) {
  game.Choose(QStringLiteral("&Trading account..."));
  auto* account = qobject_cast<TTradingAccountForm*>(game.Form().FindChild(kTradingAccountCaption));
  if (!account) throw std::runtime_error("no trading account window");
  QCoreApplication::processEvents();
  return *account;
}

void TradingAccountRedraw(benchmark::State& bench) {
  BusyMainForm game(kCompanies);
  TTradingAccountForm& account = OpenAccount(game);
  bool up = true;
  for (auto _ : bench) {
    bench.PauseTiming();
    game.MoveMarket(up = !up);
    bench.ResumeTiming();
    account.Notify(kTradeListChangedCode);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(TradingAccountRedraw)->Unit(benchmark::kMillisecond);

void AccountStatement(benchmark::State& bench) {
  BusyMainForm game(kCompanies);
  for (auto _ : bench) benchmark::DoNotOptimize(BuildAccountStatement(game.State()));
}
BENCHMARK(AccountStatement)->Unit(benchmark::kMillisecond);

}  // namespace
