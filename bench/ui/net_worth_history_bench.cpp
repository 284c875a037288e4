// The Net Worth History window over five years of trading days, offscreen:
// a redraw of the whole window, the refresh after a trading day, and the
// mouse running across the chart.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

#include "game/notification_codes.h"
#include "large_game.h"
#include "ui/information/net_worth_history_form.h"
#include "ui/information/progress_chart_view.h"

namespace {

constexpr int kFiveYearsOfDays = 5 * 261;

// A wandering net worth and index, one row per weekday from a game's start.
const ProgressHistoryC& FiveYears() {
  static const ProgressHistoryC history = [] {
    ProgressHistoryC h;
    DateC date(5, 1, 1, DateC::kMonday);
    double worth = 20000, index = 100;
    for (int i = 0; h.Days.size() < kFiveYearsOfDays; ++i, date.NextDay()) {
      if (date.bDayOfWeek == DateC::kSaturday || date.bDayOfWeek == DateC::kSunday) continue;
      worth *= 1 + 0.01 * ((i * 7919) % 21 - 9.5) / 10;
      index *= 1 + 0.01 * ((i * 104729) % 17 - 7.6) / 10;
      ProgressDay day;
      day.date = date;
      day.date.RefreshText();
      day.netWorth = day.cash = worth;
      day.indexLevel = index;
      h.Days.push_back(day);
    }
    return h;
  }();
  return history;
}

void BM_NetWorthHistoryRedraw(benchmark::State& state) {
  TNetWorthHistoryForm form(Game().services, FiveYears());
  form.resize(TNetWorthHistoryForm::InitialSize());
  QImage image(form.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    form.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_NetWorthHistoryRedraw)->Unit(benchmark::kMillisecond);

void BM_NetWorthHistoryDayDone(benchmark::State& state) {
  TNetWorthHistoryForm form(Game().services, FiveYears());
  form.resize(TNetWorthHistoryForm::InitialSize());
  QImage image(form.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    form.Notify(kDayDoneCode);
    form.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_NetWorthHistoryDayDone)->Unit(benchmark::kMillisecond);

// One mouse move over the chart, each to the next column, with the redraw of
// the chart it asks for.
void BM_NetWorthHistoryHover(benchmark::State& state) {
  TNetWorthHistoryForm form(Game().services, FiveYears());
  form.resize(TNetWorthHistoryForm::InitialSize());
  ProgressChartView* chart = form.Chart();
  QImage image(chart->size(), QImage::Format_ARGB32_Premultiplied);
  int x = 0;
  for (auto _ : state) {
    x = (x + 1) % chart->width();
    const int middle = chart->height() / 2;  // the middle pixel row
    const QPointF at(x, middle);
    QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &move);
    chart->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_NetWorthHistoryHover)->Unit(benchmark::kMillisecond);

}  // namespace
