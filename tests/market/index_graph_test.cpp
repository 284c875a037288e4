#include <gtest/gtest.h>

#include "market/index_graph.h"

namespace {

using Days = std::array<double, kDailyLevelCount>;

// The graph rectangle of the index and average windows.
const ChartRect kPanel{109, 26, 273, 271};

// Day d (1 = today) at 131 - d: 130 today down to 100 thirty days ago.
Days Rising() {
  Days days{};
  for (int d = 1; d <= 31; ++d) days[d - 1] = 131 - d;
  return days;
}

TEST(IndexGraph, LowestIgnoresZerosOlderThanAValue) {
  const struct {
    Days days;
    double lowest;
  } cases[] = {
      {Days{}, 0.0},            // no history at all
      {Days{5, 3, 0, 0}, 3.0},  // days before the history
      {Days{0, 5, 7}, 0.0},     // today itself is 0
      {Days{5, 0, 2, 9}, 2.0},  // a gap inside the history
      {Days{50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50,
            50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50},
       50.0},
  };
  for (const auto& c : cases) EXPECT_EQ(LowestOnScale(c.days), c.lowest);
}

TEST(IndexGraph, PlotsTheLatestThirtyDaysLeftToRightWithTheirGrid) {
  const IndexGraph g = LayOutIndexGraph(Rising(), 1, kPanel);
  EXPECT_EQ(g.background, (ChartRect{109, 16, 283, 281}));
  EXPECT_EQ(g.plot, (ChartRect{139, 25, 243, 272}));
  EXPECT_EQ(g.scale.highest, 130.0);
  EXPECT_EQ(g.scale.lowest, 100.0);
  EXPECT_DOUBLE_EQ(g.scale.perPixel, 30.0 / 271);
  EXPECT_EQ(g.newestDay, 1);
  EXPECT_EQ(g.oldestDay, 30);
  ASSERT_EQ(g.lines.size(), 1u);
  const std::vector<ChartPoint>& line = g.lines[0];
  ASSERT_EQ(line.size(), 30u);
  // Day 30 (value 101) first, one every 8.1 pixels from 139 + 8.1; today last.
  EXPECT_EQ(line.front(), (ChartPoint{147, 26 + 262}));  // (130 - 101) / (30 / 271) = 261.97
  EXPECT_EQ(line[1].x, 155);
  EXPECT_EQ(line.back(), (ChartPoint{382, 26}));

  EXPECT_EQ(g.gridLeft, 135);
  EXPECT_EQ(g.gridRight, 382);
  ASSERT_EQ(g.grid.size(), 10u);
  EXPECT_EQ(g.grid[0].y, 26);
  EXPECT_EQ(g.grid[1].y, 53);
  EXPECT_EQ(g.grid[9].y, 270);
  EXPECT_EQ(g.grid[0].label, "130.0");  // one decimal from 100 up
  EXPECT_EQ(g.grid[1].label, "127.0");
  EXPECT_EQ(g.grid[9].label, "103.0");
}

TEST(IndexGraph, GridLabelsHaveTwoDecimalsBelowOneHundred) {
  Days days{};
  days.fill(40.0);
  days[0] = 41.5;
  const IndexGraph g = LayOutIndexGraph(days, 1, kPanel);
  EXPECT_EQ(g.grid[0].label, "41.50");
  EXPECT_EQ(g.grid[1].label, "41.35");
}

TEST(IndexGraph, TheMarkerStandsAtTheSelectedDay) {
  const struct {
    int position;
    int markerX;
    int newest;
  } cases[] = {
      {1, 382, 1},   // today, at the right edge
      {10, 309, 1},  // the tenth day from today: slot 21
      {30, 147, 1},  // the oldest plotted day
      {31, 147, 2},  // the plotted days move one day back
      {0, 382, 1},   // held to the scroll range
      {99, 147, 2},
  };
  for (const auto& c : cases) {
    const IndexGraph g = LayOutIndexGraph(Rising(), c.position, kPanel);
    EXPECT_EQ(g.markerX, c.markerX) << c.position;
    EXPECT_EQ(g.newestDay, c.newest) << c.position;
    EXPECT_EQ(g.markerTop, 26);
    EXPECT_EQ(g.markerBottom, 297);
  }
  const IndexGraph back = LayOutIndexGraph(Rising(), 31, kPanel);
  EXPECT_EQ(back.lines[0].front().y, 26 + 271);  // day 31, the lowest, at the bottom
  EXPECT_EQ(back.lines[0].back().y, 26 + 9);     // day 2 at 129
}

TEST(IndexGraph, AFlatHistoryIsAFlatLineAtTheTop) {
  Days days{};
  days.fill(100.0);
  const IndexGraph g = LayOutIndexGraph(days, 5, kPanel);
  EXPECT_EQ(g.scale.perPixel, 1.0);
  ASSERT_EQ(g.lines.size(), 1u);
  for (const ChartPoint& p : g.lines[0]) EXPECT_EQ(p.y, 26);
  for (const GridLine& line : g.grid) EXPECT_EQ(line.label, "100.0");

  const IndexGraph empty = LayOutIndexGraph(Days{}, 1, kPanel);
  EXPECT_EQ(empty.scale.perPixel, 1.0);
  EXPECT_EQ(empty.lines.size(), 1u);
  EXPECT_EQ(empty.grid[0].label, "0.00");
}

TEST(IndexGraph, DaysBeforeTheHistoryAndGapsBreakTheLine) {
  Days days = Rising();
  for (int d = 21; d <= 31; ++d) days[d - 1] = 0.0;
  const IndexGraph young = LayOutIndexGraph(days, 1, kPanel);
  EXPECT_EQ(young.scale.lowest, 111.0);
  ASSERT_EQ(young.lines.size(), 1u);
  EXPECT_EQ(young.lines[0].size(), 20u);
  EXPECT_EQ(young.lines[0].front().x, 139 + 89);  // day 20 in slot 11: 89.1

  days = Rising();
  days[14] = 0.0;
  const IndexGraph gap = LayOutIndexGraph(days, 1, kPanel);
  ASSERT_EQ(gap.lines.size(), 2u);
  EXPECT_EQ(gap.lines[0].size(), 15u);  // days 30 to 16
  EXPECT_EQ(gap.lines[1].size(), 14u);  // days 14 to 1
}

}  // namespace
