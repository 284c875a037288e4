// The option windows on the shipped market of 80 companies, offscreen:
// refilling the Available Options grid and the Quick Analysis of an order.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "large_game.h"
#include "ui/options/available_options_form.h"
#include "ui/options/b_s_optn_form.h"

namespace {

// The refill on the trading day after the near expiry.
void BM_AvailableOptionsRefills(benchmark::State& state) {
  TAvailableOptionsForm form(Game().services, Game().session, {});
  for (auto _ : state) {
    form.FillGrid();
    benchmark::DoNotOptimize(form.Grid()->item(0, 0));
  }
}
BENCHMARK(BM_AvailableOptionsRefills)->Unit(benchmark::kMillisecond);

// Enter in the quantity field: the analysis and its rows shown again.
void BM_OpeningOrderRecomputesOnEnter(benchmark::State& state) {
  GameState& game = Game().State();
  const OptionSeriesChoice series = *AvailableOptionsList::SeriesOfRow(game, 5);
  TB_S_OptnForm form(Game().services, Game().session, series, tkLongOption, {});
  QLineEdit* quantity = form.QuantityEdit();
  int contracts = 1;
  for (auto _ : state) {
    // As the player types it: the edit takes the text through its checks.
    quantity->selectAll();
    quantity->insert(QString::number(contracts));
    contracts = contracts % 20 + 1;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(quantity, &enter);
  }
}
BENCHMARK(BM_OpeningOrderRecomputesOnEnter)->Unit(benchmark::kMicrosecond);

}  // namespace
