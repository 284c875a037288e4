#pragma once
// The line graph of a 31-day history (composite index or stock average) with
// a selected day, laid out in the rectangle that marks the graph.
#include <array>
#include <vector>

#include "market/chart_layout.h"
#include "market/index_stats.h"

inline constexpr int kGraphDaysPlotted = 30;

struct IndexGraph {
  ChartRect background;  // the button-face area behind labels and plot
  ChartRect plot;        // the teal plot area with its black border
  ChartScale scale;
  int gridLeft = 0;
  int gridRight = 0;
  std::vector<GridLine> grid;
  // Runs of plotted days, oldest first, each joined by one line; a day below
  // the scale (0.0 before any history) breaks the line.
  std::vector<std::vector<ChartPoint>> lines;
  int markerX = 0;    // the selected day's grey line, from the graph's top
  int markerTop = 0;  // to its bottom
  int markerBottom = 0;
  int newestDay = 1;  // the days plotted, 1 = today
  int oldestDay = kGraphDaysPlotted;
};

// The lowest of the daily values on the scale: a 0.0 counts only while no
// later day has a non-zero value.
double LowestOnScale(const std::array<double, kDailyLevelCount>& days);

// `position` is the selected day, 1 (today) to 31.
IndexGraph LayOutIndexGraph(const std::array<double, kDailyLevelCount>& days, int position, ChartRect panel);
