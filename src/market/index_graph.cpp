#include "market/index_graph.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kGridLines = 10;
constexpr int kPlotIndent = 30;  // the labels' room left of the plot
constexpr int kGridIndent = 26;  // grid lines start a little left of the plot
constexpr int kBackgroundMargin = 10;

int DayX(const ChartRect& panel, int slot) {
  const double step = static_cast<double>(panel.width - kPlotIndent) / kGraphDaysPlotted;
  return panel.left + kPlotIndent + static_cast<int>(std::lround(slot * step));
}
}  // namespace

double LowestOnScale(const std::array<double, kDailyLevelCount>& days) {
  // Today first, the oldest last: once a day has a value, older zeros are
  // days before any history.
  double lowest = days[0];
  bool nonZeroSeen = days[0] != 0.0;
  for (std::size_t k = 1; k < days.size(); ++k) {
    if (days[k] == 0.0 && nonZeroSeen) continue;
    lowest = std::min(lowest, days[k]);
    nonZeroSeen = nonZeroSeen || days[k] != 0.0;
  }
  return lowest;
}

IndexGraph LayOutIndexGraph(const std::array<double, kDailyLevelCount>& days, int position, ChartRect panel) {
  position = std::clamp(position, 1, static_cast<int>(kDailyLevelCount));
  IndexGraph graph;
  const int L = panel.left, T = panel.top, W = panel.width, H = panel.height;
  graph.background = {L, T - kBackgroundMargin, W + kBackgroundMargin, H + kBackgroundMargin};
  graph.plot = {L + kPlotIndent, T - 1, W - kPlotIndent, H + 1};
  graph.scale = MakeScale(*std::max_element(days.begin(), days.end()), LowestOnScale(days), T, H);
  graph.gridLeft = L + kGridIndent;
  graph.gridRight = L + W;
  const double highest = graph.scale.highest;
  graph.grid = GridLines(graph.scale, H, kGridLines, [highest](double v) { return PriceGridLabel(v, highest); });

  // The latest 30 days, or one day further back while the 31st is selected.
  graph.newestDay = position > kGraphDaysPlotted ? 2 : 1;
  graph.oldestDay = graph.newestDay + kGraphDaysPlotted - 1;
  std::vector<ChartPoint> run;
  for (int day = graph.oldestDay; day >= graph.newestDay; --day) {
    const double value = days[static_cast<std::size_t>(day - 1)];
    if (value < graph.scale.lowest) {
      if (!run.empty()) graph.lines.push_back(std::move(run));
      run.clear();
      continue;
    }
    run.push_back({DayX(panel, graph.oldestDay - day + 1), graph.scale.Y(value)});
  }
  if (!run.empty()) graph.lines.push_back(std::move(run));

  graph.markerX = DayX(panel, graph.oldestDay - position + 1);
  graph.markerTop = T;
  graph.markerBottom = T + H;
  return graph;
}
