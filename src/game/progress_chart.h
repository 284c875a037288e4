#pragma once
// The Net Worth History chart, laid out in window pixels: the player's net
// worth and the composite index over the whole game, each as a percentage of
// its first row, with the 100 % line, month and year marks, and the row a
// pixel column stands for.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/progress_history.h"
#include "market/chart_layout.h"

struct ProgressChartMark {
  int x = 0;
  bool bYear = false;  // the first row of a year, else of a month
  std::string label;   // empty where the months stand too close to name
};

struct ProgressChart {
  ChartRect plot;
  ChartScale scale;
  std::vector<GridLine> grid;
  int startLineY = 0;  // where 100 % runs
  // One point per row, oldest first. The net worth has none when the first
  // row's net worth is not above 0, as no percentage of it exists.
  std::vector<ChartPoint> netWorth;
  std::vector<ChartPoint> index;
  std::vector<ProgressChartMark> marks;
  int labelsTop = 0;  // the row of the marks' labels, below the plot
};

// The plot within the chart's area: the area less room for the grid labels
// on the left and the mark labels below.
ChartRect ProgressPlot(const ChartRect& area);

// The plot takes the area less room for the grid labels on the left and the
// mark labels below.
ProgressChart LayOutProgressChart(const std::vector<ProgressDay>& days, const ChartRect& area);

// The x of a row in a plot of that many rows.
int ProgressDayX(std::size_t day, std::size_t days, const ChartRect& plot);
// The row nearest a pixel column; none outside the plot or with no rows.
std::optional<std::size_t> ProgressDayAt(std::size_t days, const ChartRect& plot, int x);

// The figures of one row: its date, net worth and index (with their
// percentage of the start), and the rest of its figures.
std::vector<std::string> ProgressDayLines(const std::vector<ProgressDay>& days, std::size_t day);
// The player's and the index's return so far and the best and worst month.
std::vector<std::string> ProgressReturnLines(const std::vector<ProgressDay>& days);
