/*
 * Lays out the two charts in pixels and draws nothing. The plots are cut from the given rectangles
 * first, then all the records are scanned for the extremes that set the scales, and only then are
 * the grids and bars placed. Since the scales come from the whole history, they stay the same
 * while the selected day moves the window of shown days.
 */
#include "market/price_chart.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kLabelRoom = 36;  // left of each plot, for the grid labels
constexpr int kScaleInset = 6;  // above and below a scale, so that labels fit
constexpr int kPriceGridLines = 10;
constexpr int kVolumeGridLines = 3;

ChartRect PlotOf(ChartRect area) { return {area.left + kLabelRoom, area.top, area.width - kLabelRoom, area.height}; }

// At least 1, even when the insets use up the plot: a height of 10 would otherwise give 10 - 12 =
// -2.
int ScaleHeight(const ChartRect& plot) { return std::max(1, plot.height - 2 * kScaleInset); }

bool Traded(const TradeStatsC& day) { return day.dHigh != 0.0 || day.dLow != 0.0; }
}  // namespace

PriceChart LayOutPriceChart(const std::array<TradeStatsC, kDailyRecordCount>& days, int position, ChartRect price,
                            ChartRect volume) {
  const int dayCount = static_cast<int>(kDailyRecordCount);
  position = std::clamp(position, 1, dayCount);
  PriceChart chart;
  chart.pricePlot = PlotOf(price);
  chart.volumePlot = PlotOf(volume);

  double highest = 0.0, lowest = 0.0, mostShares = 0.0;
  for (const TradeStatsC& day : days) {
    highest = std::max(highest, day.dHigh);
    // A low of 0.0 marks a day without trades and must not pull the scale down to zero.
    if (day.dLow != 0.0 && (lowest == 0.0 || day.dLow < lowest)) lowest = day.dLow;
    mostShares = std::max(mostShares, static_cast<double>(day.liVolume));
  }
  if (lowest == 0.0) lowest = highest;
  const int priceHeight = ScaleHeight(chart.pricePlot);
  const int volumeHeight = ScaleHeight(chart.volumePlot);
  chart.priceScale = MakeScale(highest, lowest, chart.pricePlot.top + kScaleInset, priceHeight);
  // At least one share tall, so that no volume at all still sits at the bottom.
  chart.volumeScale = MakeScale(std::max(mostShares, 1.0), 0.0, chart.volumePlot.top + kScaleInset, volumeHeight);
  chart.volumeBottom = chart.volumeScale.top + volumeHeight;
  chart.priceGrid = GridLines(chart.priceScale, priceHeight, kPriceGridLines,
                              [highest](double v) { return PriceGridLabel(v, highest); });
  chart.volumeGrid = GridLines(chart.volumeScale, volumeHeight, kVolumeGridLines, VolumeGridLabel);

  // Keeps the window inside the records: day 65 shows days 45 to 84, while day 130 is held at 91
  // to 130.
  chart.newestDay = std::clamp(position - kChartDaysShown / 2, 1, dayCount - kChartDaysShown + 1);
  chart.oldestDay = chart.newestDay + kChartDaysShown - 1;
  const double slot = static_cast<double>(chart.pricePlot.width) / kChartDaysShown;
  chart.barWidth = std::max(1, static_cast<int>(slot) - 2);
  // Days run right to left, the oldest at the left edge. With a plot 400 wide a slot is 10 pixels,
  // so the oldest day's centre is 5 pixels in and the newest's 395.
  const auto slotX = [&](int day) {
    const int fromLeft = chart.oldestDay - day;  // 0 for the oldest day shown
    return chart.pricePlot.left + static_cast<int>(std::lround((fromLeft + 0.5) * slot));
  };
  for (int day = chart.oldestDay; day >= chart.newestDay; --day) {
    const TradeStatsC& record = days[static_cast<std::size_t>(day - 1)];
    // A skipped day leaves a gap, because x follows from the day number and not from the count of
    // bars.
    if (!Traded(record)) continue;
    chart.bars.push_back({day, slotX(day), chart.priceScale.Y(record.dHigh), chart.priceScale.Y(record.dLow),
                          chart.priceScale.Y(record.dClose),
                          chart.volumeScale.Y(static_cast<double>(record.liVolume))});
  }
  chart.selectedDay = position;
  chart.markerX = slotX(position);
  return chart;
}
