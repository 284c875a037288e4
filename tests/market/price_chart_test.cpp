/*
 * Checks the geometry of a price and volume chart as plain numbers, without drawing.
 * LayOutPriceChart takes the daily records, a selected day and two rectangles, and returns scales,
 * grid lines, bars and a marker position. The tests up to the last feed it records built by
 * Trading or simple variants, so the expected pixels can be worked out by hand. The last test
 * calls the label and scale helpers directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "market/price_chart.h"

namespace {

using Days = std::array<TradeStatsC, kDailyRecordCount>;

// The order is left, top, width, height. Both rectangles share left and width, so a day's price
// bar and volume bar line up.
const ChartRect kPrice{312, 8, 265, 249};
const ChartRect kVolume{312, 262, 265, 81};

// Day d (1 = today): low 20 + d/8, high one above, close in between, and
// 1000 shares a day of age.
Days Trading() {
  Days days;
  for (int d = 1; d <= 130; ++d) {
    TradeStatsC& day = days[static_cast<std::size_t>(d - 1)];
    day.dLow = 20 + d / 8.0;
    day.dHigh = day.dLow + 1;
    day.dClose = day.dLow + 0.5;
    day.liVolume = 1000 * d;
  }
  return days;
}

TEST(PriceChart, ScalesOverEveryRecordAndPlotsRightOfTheLabels) {
  const PriceChart c = LayOutPriceChart(Trading(), 1, kPrice, kVolume);
  // The labels take 36 pixels on the left: 312 + 36 = 348, and 265 - 36 = 229 remain.
  EXPECT_EQ(c.pricePlot, (ChartRect{348, 8, 229, 249}));
  EXPECT_EQ(c.volumePlot, (ChartRect{348, 262, 229, 81}));
  // The extremes come from all 130 records, not just the 40 drawn: day 130 has the high 20 + 16.25
  // + 1, day 1 the low 20 + 0.125.
  EXPECT_EQ(c.priceScale.highest, 37.25);
  EXPECT_EQ(c.priceScale.lowest, 20.125);
  EXPECT_EQ(c.priceScale.top, 14);
  EXPECT_EQ(c.volumeScale.highest, 130000.0);
  EXPECT_EQ(c.volumeScale.lowest, 0.0);
  // Six pixels stay free above and below the scale: 262 + 6 = 268 is its top and 81 - 12 = 69 its
  // height.
  EXPECT_EQ(c.volumeBottom, 268 + 69);

  // Ten lines step down from the highest price by a tenth of the 17.125 range, so the lowest price
  // has no line of its own.
  ASSERT_EQ(c.priceGrid.size(), 10u);
  EXPECT_EQ(c.priceGrid[0].y, 14);
  EXPECT_EQ(c.priceGrid[0].label, "37.25");
  EXPECT_EQ(c.priceGrid[1].label, "35.54");  // 37.25 - 1.7125
  ASSERT_EQ(c.volumeGrid.size(), 3u);
  EXPECT_EQ(c.volumeGrid[0].label, "130K");
  // Volume lines are a third apart: 130000 * 2 / 3 is 86667, rounded to 87K.
  EXPECT_EQ(c.volumeGrid[1].label, "87K");
  EXPECT_EQ(c.volumeGrid[2].y, 268 + 46);
}

TEST(PriceChart, BarsRunFromHighToLowWithTheCloseBetween) {
  const PriceChart c = LayOutPriceChart(Trading(), 1, kPrice, kVolume);
  ASSERT_EQ(c.bars.size(), 40u);
  // Bars are stored oldest first, from left to right, so today is the last one.
  const PriceBar& today = c.bars.back();
  EXPECT_EQ(today.day, 1);
  EXPECT_EQ(today.low, 14 + 237);  // the lowest low at the scale's bottom
  EXPECT_LT(today.high, today.close);
  EXPECT_LT(today.close, today.low);
  EXPECT_EQ(today.volumeTop, c.volumeScale.Y(1000));
  const PriceBar& oldest = c.bars.front();
  EXPECT_EQ(oldest.day, 40);
  EXPECT_LT(oldest.x, today.x);
  EXPECT_EQ(oldest.x, 348 + 3);  // the middle of the first of 40 slots of 5.725
  EXPECT_EQ(c.barWidth, 3);

  const PriceChart back = LayOutPriceChart(Trading(), 130, kPrice, kVolume);
  EXPECT_EQ(back.bars.front().high, 14);  // the highest high at the top
  EXPECT_EQ(back.bars.front().volumeTop, 268);
}

TEST(PriceChart, TheShownDaysFollowTheSelectedDay) {
  const struct {
    int position;
    int newest;
    int oldest;
  } cases[] = {{1, 1, 40}, {20, 1, 40}, {21, 1, 40}, {22, 2, 41}, {60, 40, 79}, {130, 91, 130}, {500, 91, 130}};
  for (const auto& c : cases) {
    const PriceChart chart = LayOutPriceChart(Trading(), c.position, kPrice, kVolume);
    EXPECT_EQ(chart.newestDay, c.newest) << c.position;
    EXPECT_EQ(chart.oldestDay, c.oldest) << c.position;
    const int selected = std::clamp(c.position, 1, 130);
    const auto bar =
        std::find_if(chart.bars.begin(), chart.bars.end(), [&](const PriceBar& b) { return b.day == selected; });
    ASSERT_NE(bar, chart.bars.end());
    EXPECT_EQ(chart.markerX, bar->x) << c.position;
  }
}

TEST(PriceChart, DaysWithoutTradingAreLeftOutAndNothingDividesByZero) {
  Days days = Trading();
  // The empty record has a low of 0, which must not become the scale's lowest price.
  days[2] = TradeStatsC{};  // day 3: no trade
  const PriceChart gap = LayOutPriceChart(days, 1, kPrice, kVolume);
  EXPECT_EQ(gap.bars.size(), 39u);
  EXPECT_EQ(gap.priceScale.lowest, 20.125);

  days[0].dLow = 0.0;  // a zero low is no price
  // With day 1's low ignored, day 2 supplies the lowest: 20 + 2 / 8 = 20.25.
  EXPECT_EQ(LayOutPriceChart(days, 1, kPrice, kVolume).priceScale.lowest, 20.25);

  const PriceChart empty = LayOutPriceChart(Days{}, 1, kPrice, kVolume);
  EXPECT_TRUE(empty.bars.empty());
  EXPECT_EQ(empty.priceScale.perPixel, 1.0);
  EXPECT_EQ(empty.volumeScale.highest, 1.0);  // one share tall: no volume sits at the bottom
  EXPECT_EQ(empty.priceGrid[0].label, "0.00");

  // Equal prices make a range of zero, where the scale falls back to 1.0 per pixel instead of
  // dividing by it.
  Days flat;
  for (TradeStatsC& day : flat) {
    day.dHigh = day.dLow = day.dClose = 150;
    day.liVolume = 0;
  }
  const PriceChart level = LayOutPriceChart(flat, 1, kPrice, kVolume);
  EXPECT_EQ(level.priceScale.perPixel, 1.0);
  EXPECT_EQ(level.bars.back().high, level.bars.back().low);
  EXPECT_EQ(level.priceGrid[0].label, "150.0");
  EXPECT_EQ(level.bars.back().volumeTop, level.volumeBottom);
}

TEST(ChartLayout, VolumeLabelsStayShortAndWildFiguresStayDrawable) {
  // Small volumes are written out, larger ones in whole thousands, and millions with one decimal
  // that is dropped when it is zero.
  const std::pair<double, const char*> labels[] = {{0, "0"},       {950, "950"},      {9999, "9999"},
                                                   {45000, "45K"}, {1234567, "1.2M"}, {2e6, "2M"}};
  for (const auto& [volume, text] : labels) EXPECT_EQ(VolumeGridLabel(volume), text);

  const ChartScale scale = MakeScale(10, 0, 0, 100);
  EXPECT_EQ(scale.Y(5), 50);
  // Results are held within a million pixels either way, because converting a double beyond the
  // range of int is undefined in C++. NaN gets a fixed 0 for the same reason.
  EXPECT_EQ(scale.Y(1e300), -1000000);
  EXPECT_EQ(scale.Y(-1e300), 1000000);
  EXPECT_EQ(scale.Y(std::nan("")), 0);
  EXPECT_EQ(MakeScale(std::nan(""), 0, 0, 100).perPixel, 1.0);
  EXPECT_EQ(MakeScale(5, 1, 0, 0).perPixel, 1.0);
}

}  // namespace
