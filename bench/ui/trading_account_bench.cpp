// The trading account statement redrawing on the trade-list code: a market
// of 60 companies with 200 records, half of them positions and half orders
// waiting for a fill, in the main window offscreen. Between redraws every
// price moves, as after a trading day, so that every row changes.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <stdexcept>

#include "game/new_game.h"
#include "game/notification_codes.h"
#include "game/trading_account.h"
#include "ui/main_form.h"
#include "ui/trading/trading_account_form.h"

namespace {

const std::string kLargeMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/large.cos";
constexpr std::size_t kCompanies = 60;
constexpr int kRecords = 200;

MainFormSetup Quiet() {
  MainFormSetup setup;
  setup.openSound = false;
  setup.showStart = false;
  return setup;
}

// The main window with a game of the large market and the 200 records.
class BusyAccount {
 public:
  BusyAccount() : form_(Quiet()) {
    form_.resize(1024, 768);
    form_.show();
    if (!NewGame(form_.Session(), kLargeMarket)) throw std::runtime_error("no market at " + kLargeMarket);
    GameState& state = form_.Session().State();
    if (state.Companies.size() > kCompanies) state.Companies.resize(kCompanies);
    for (int i = 0; i < kRecords; ++i) {
      const CompanyC& company = *state.Companies[static_cast<std::size_t>(i) % state.Companies.size()];
      auto r = std::make_unique<TradeRecordC>();
      r->sSecurity = company.sName;
      r->sSymbol = company.Stock.sSymbol;
      r->liQuantity = 100 + i;
      r->dPrice = company.Stock.dLastTrade;
      r->dOpenComm = 45;
      r->OpenDate.CopyDateFrom(state.Timer->Today);
      r->bOpenFilled = i % 2 == 0 ? 1 : 0;
      state.TradeRecords.push_back(std::move(r));
    }
  }

  GameState& State() { return form_.Session().State(); }
  TTradingAccountForm& OpenAccount() {
    form_.MenuAction(QStringLiteral("&Trading account..."))->trigger();
    auto* account = qobject_cast<TTradingAccountForm*>(form_.FindChild(kTradingAccountCaption));
    if (!account) throw std::runtime_error("no trading account window");
    QCoreApplication::processEvents();
    return *account;
  }
  // Every close one eighth up or down.
  void MoveMarket(bool up) {
    for (const auto& company : State().Companies) company->Stock.DailyRecords[1].dClose += up ? 0.125 : -0.125;
  }

 private:
  TMainForm form_;
};

void TradingAccountRedraw(benchmark::State& bench) {
  BusyAccount game;
  TTradingAccountForm& account = game.OpenAccount();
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
  BusyAccount game;
  for (auto _ : bench) benchmark::DoNotOptimize(BuildAccountStatement(game.State()));
}
BENCHMARK(AccountStatement)->Unit(benchmark::kMillisecond);

}  // namespace
