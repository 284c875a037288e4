#pragma once
// The price and volume charts of a stock's 130 daily records around a
// selected day: high-low bars with a close mark, volume bars, labelled grid
// lines and the selected day's marker, laid out in the two chart rectangles.
#include <array>
#include <vector>

#include "market/chart_layout.h"
#include "market/stock.h"

// Days shown at once; the selected day stays near the middle.
inline constexpr int kChartDaysShown = 40;

struct PriceBar {
  int day = 0;  // 1 = today
  int x = 0;
  int high = 0;
  int low = 0;
  int close = 0;
  int volumeTop = 0;  // the volume bar runs from here to the volume scale's bottom
};

struct PriceChart {
  ChartRect pricePlot;   // inside the price rectangle, right of the labels
  ChartRect volumePlot;  // inside the volume rectangle, right of the labels
  ChartScale priceScale;
  ChartScale volumeScale;
  int volumeBottom = 0;  // the pixel row of no volume
  std::vector<GridLine> priceGrid;
  std::vector<GridLine> volumeGrid;
  std::vector<PriceBar> bars;  // shown days with trading, oldest first
  int barWidth = 1;            // of a volume bar
  int selectedDay = 1;
  int markerX = 0;
  int newestDay = 1;
  int oldestDay = kChartDaysShown;
};

// Scaled between the highest high and the lowest non-zero low of all the
// records, and to the highest volume; `position` is the selected day, 1 to 130.
// The two rectangles share their left edge and width: a day has one x in both.
PriceChart LayOutPriceChart(const std::array<TradeStatsC, kDailyRecordCount>& days, int position, ChartRect price,
                            ChartRect volume);
