// The research windows on the shipped market of 80 companies, offscreen:
// redrawing a corporate statement's charts and the index graph, and
// refilling the year's trading table.
#include <benchmark/benchmark.h>

#include <QImage>

#include "large_game.h"
#include "market/market_tables.h"
#include "ui/research/graph_form.h"
#include "ui/research/price_chart_page.h"
#include "ui/research/statement_form.h"
#include "ui/research/trading_history_form.h"

namespace {

// The scroll bar moves before each redraw, running from 1 to 130 and then back to 1, so successive
// redraws are asked for at different positions.
void BM_StatementChartsRedraw(benchmark::State& state) {
  TCorpStatementForm form(Game().services, *Game().State().Companies[7]);
  TPriceChartPage* page = form.ChartPage();
  page->resize(582, 420);
  QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);
  int position = 1;
  for (auto _ : state) {
    form.GraphScrollBar()->setValue(position);
    position = position % 130 + 1;
    // Only the smallest rectangle holding both charts is rendered, leaving the rest of the page
    // out of the time.
    page->render(&image, QPoint(), QRegion(page->PriceRect().united(page->VolumeRect())));
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_StatementChartsRedraw)->Unit(benchmark::kMillisecond);

void BM_IndexGraphRedraw(benchmark::State& state) {
  GameState& game = Game().State();
  TGraphForm form(Game().services, *game.IndexStats, game.Companies);
  QImage image(form.size(), QImage::Format_ARGB32_Premultiplied);
  // Ten pixels are added on every side, so a graph of 100 by 50 would be drawn as 120 by 70.
  const QRect graph = TGraphForm::GraphRect().adjusted(-10, -10, 10, 10);
  int position = 1;
  for (auto _ : state) {
    form.GraphScrollBar()->setValue(position);
    position = position % 31 + 1;
    // The offset puts the region at the same place in the image as it has in the form.
    form.render(&image, graph.topLeft(), QRegion(graph));
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_IndexGraphRedraw)->Unit(benchmark::kMillisecond);

// A trading day's refresh in which every close has changed.
void BM_YearsTradingRefills(benchmark::State& state) {
  GameState& game = Game().State();
  TTradingHistoryForm form(Game().services, game.Companies, TradingPeriod::Year);
  double step = 0.125;
  for (auto _ : state) {
    state.PauseTiming();
    // The step changes sign each time, so closes go up an eighth and then down again instead of
    // drifting over many iterations. The game is shared with the other benchmarks here, and an odd
    // number of iterations leaves it an eighth higher.
    for (const auto& company : game.Companies) company->Stock.dYearClose += step;
    step = -step;
    state.ResumeTiming();
    form.Notify(1124);
  }
}
BENCHMARK(BM_YearsTradingRefills)->Unit(benchmark::kMillisecond);

}  // namespace
