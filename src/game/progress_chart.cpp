/*
 * Turns the daily progress rows into pixel positions and text lines. The layout scales net worth
 * and index to percentages of the first row, fits one vertical scale around both, then places
 * points and month marks through the same row-to-x mapping. The reverse mapping finds the row
 * under a pixel column, whose figures can then be listed as text.
 */
#include "game/progress_chart.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "core/number_text.h"
#include "game/progress_returns.h"

namespace {

constexpr int kGridLabelRoom = 52;
constexpr int kMarkLabelRoom = 16;
constexpr int kEdgeRoom = 8;
constexpr int kGridLineCount = 6;
// The narrowest month that still gets its name under the plot.
constexpr int kNamedMonthPixels = 26;

// A start of 0 or less gives no percentage, which also avoids dividing by zero. A start of 50000
// and a value of 55000 give 110.
std::optional<double> PercentOfStart(double start, double value) {
  if (!(start > 0)) return std::nullopt;
  return value * 100 / start;
}

// Rounds to one decimal, so 104.26 is labelled as 104.3.
std::string GridPercent(double value) { return FloatToText(std::round(value * 10) / 10) + " %"; }

std::string MonthName(int month) {
  std::string text;
  AppendMonthName(text, month, 3);
  return text;
}

}  // namespace

int ProgressDayX(std::size_t day, std::size_t days, const ChartRect& plot) {
  // A single row sits in the middle; the spacing below would divide by days - 1, which is 0.
  if (days <= 1) return plot.left + plot.width / 2;
  return plot.left +
         static_cast<int>(std::lround(static_cast<double>(day) * (plot.width - 1) / static_cast<double>(days - 1)));
}

std::optional<std::size_t> ProgressDayAt(std::size_t days, const ChartRect& plot, int x) {
  if (days == 0 || x < plot.left || x >= plot.Right()) return std::nullopt;
  if (days == 1 || plot.width <= 1) return 0;
  // Inverse of ProgressDayX. With 11 rows in a plot 101 wide, row 5 lies 50 pixels from the left,
  // and a column 54 pixels in gives 5.4, so row 5 again.
  const double at = static_cast<double>(x - plot.left) * static_cast<double>(days - 1) / (plot.width - 1);
  return std::min(static_cast<std::size_t>(std::lround(at)), days - 1);
}

ChartRect ProgressPlot(const ChartRect& area) {
  // An area 400 wide leaves a plot of 340. The floor of 1 keeps the plot from getting a zero or
  // negative size in a tiny window.
  return {area.left + kGridLabelRoom, area.top + kEdgeRoom, std::max(area.width - kGridLabelRoom - kEdgeRoom, 1),
          std::max(area.height - kEdgeRoom - kMarkLabelRoom, 1)};
}

ProgressChart LayOutProgressChart(const std::vector<ProgressDay>& days, const ChartRect& area) {
  ProgressChart chart;
  chart.plot = ProgressPlot(area);
  chart.labelsTop = chart.plot.Bottom() + 2;
  const ChartRect& plot = chart.plot;

  std::vector<double> worth, index;
  // Starting both extremes at 100 keeps the start line within the scale even when every value lies
  // on one side of it.
  double highest = 100, lowest = 100;
  for (const ProgressDay& day : days) {
    // The start is the same for every row, so a series gets either a value for each row or none at
    // all. The point loop below relies on this when it uses a value's index as its row number.
    for (auto [start, value, series] : {std::tuple{days.front().netWorth, day.netWorth, &worth},
                                        std::tuple{days.front().indexLevel, day.indexLevel, &index}}) {
      const auto percent = PercentOfStart(start, value);
      if (!percent) continue;
      series->push_back(*percent);
      highest = std::max(highest, *percent);
      lowest = std::min(lowest, *percent);
    }
  }
  // A little room above and below the lines.
  const double pad = std::max((highest - lowest) * 0.05, 1.0);
  // Values from 100 to 140 get a pad of 2, so the scale runs from 98 to 142. A flat history still
  // spans 99 to 101 instead of having no height.
  chart.scale = MakeScale(highest + pad, lowest - pad, plot.top, plot.height);
  chart.grid = GridLines(chart.scale, plot.height, kGridLineCount, GridPercent);
  chart.startLineY = chart.scale.Y(100);

  for (auto [values, points] : {std::pair{&worth, &chart.netWorth}, std::pair{&index, &chart.index}}) {
    points->reserve(values->size());
    for (std::size_t i = 0; i < values->size(); ++i)
      points->push_back({ProgressDayX(i, days.size(), plot), chart.scale.Y((*values)[i])});
  }

  std::size_t months = 0;
  for (std::size_t i = 1; i < days.size(); ++i)
    if (days[i].date.MonthIndex() != days[i - 1].date.MonthIndex()) ++months;
  // The number of month changes plus one is the number of months shown. A plot 340 wide fits names
  // for 13 months (26 pixels each) but not for 14 (24 each).
  const bool nameMonths = months > 0 && plot.width / static_cast<int>(months + 1) >= kNamedMonthPixels;
  for (std::size_t i = 1; i < days.size(); ++i) {
    const DateC& date = days[i].date;
    if (date.MonthIndex() == days[i - 1].date.MonthIndex()) continue;
    ProgressChartMark mark;
    mark.x = ProgressDayX(i, days.size(), plot);
    mark.bYear = date.iYear != days[i - 1].date.iYear;
    // A new year is labelled however narrow its month is; other months keep an empty label when
    // names don't fit.
    if (mark.bYear)
      mark.label = MonthText(date.iYear, date.bMonth);
    else if (nameMonths)
      mark.label = MonthName(date.bMonth);
    chart.marks.push_back(mark);
  }
  return chart;
}

std::vector<std::string> ProgressDayLines(const std::vector<ProgressDay>& days, std::size_t i) {
  // Also covers an empty history, for which days.front() below would be invalid.
  if (i >= days.size()) return {};
  const ProgressDay& day = days[i];
  const ProgressDay& first = days.front();
  return {
      std::string(day.date.sText),
      "Net worth: $ " + DisplayNumberText(day.netWorth) + " (" +
          PercentText(PercentChange(first.netWorth, day.netWorth)) + ")",
      "Index: " + FloatToText(day.indexLevel) + " (" + PercentText(PercentChange(first.indexLevel, day.indexLevel)) +
          ")",
      "Cash: $ " + DisplayNumberText(day.cash),
      "Stocks: $ " + DisplayNumberText(day.stockValue),
      "Options: $ " + DisplayNumberText(day.optionValue),
      "Loans: $ " + DisplayNumberText(day.loans),
      "Capital gains: $ " + DisplayNumberText(day.capitalGains),
      "Stock average: " + FloatToText(day.stockAverage),
  };
}

std::vector<std::string> ProgressReturnLines(const std::vector<ProgressDay>& days) {
  const ProgressReturns returns = ReturnsOf(days);
  const auto month = [](const std::optional<MonthReturn>& m) {
    return m ? MonthText(m->iYear, m->bMonth) + ": " + PercentText(m->percent) : std::string("n/a");
  };
  return {
      "Your return: " + PercentText(returns.player),
      "Index return: " + PercentText(returns.index),
      "Best month: " + month(returns.bestMonth),
      "Worst month: " + month(returns.worstMonth),
  };
}
