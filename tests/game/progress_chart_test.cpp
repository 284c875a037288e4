// The Net Worth History chart's layout and texts.
#include <gtest/gtest.h>

#include "game/progress_chart.h"
#include "game/progress_returns.h"

namespace {

// Each row gets the weekday kMonday whatever its date, and a cash amount of 1.5 that the text
// tests expect to see again.
ProgressDay Row(int day, int month, int year, double netWorth, double index) {
  ProgressDay row;
  row.date = DateC(day, month, year, DateC::kMonday);
  row.netWorth = netWorth;
  row.indexLevel = index;
  row.cash = 1.5;
  return row;
}

const ChartRect kArea{0, 0, 560, 316};

// Each line is scaled to its own first row, so both start at 100 % on startLineY: 1500 of 1000 is
// drawn at 150, an index of 50 from 100 at 50. Right() lies one past the last column, hence the -
// 1 for the last point.
TEST(ProgressChartTest, BothLinesArePercentagesOfTheirStartAcrossThePlot) {
  // The player doubles, the index halves; the scale holds both with room.
  const std::vector<ProgressDay> days = {Row(2, 3, 1, 1000, 100), Row(3, 3, 1, 1500, 75), Row(4, 3, 1, 2000, 50)};
  const ProgressChart chart = LayOutProgressChart(days, kArea);
  const ChartRect& plot = chart.plot;
  EXPECT_GE(plot.left, 40);
  EXPECT_LE(plot.Right(), kArea.Right());
  ASSERT_EQ(chart.netWorth.size(), 3u);
  ASSERT_EQ(chart.index.size(), 3u);
  EXPECT_EQ(chart.netWorth.front().x, plot.left);
  EXPECT_EQ(chart.netWorth.back().x, plot.Right() - 1);
  EXPECT_EQ(chart.netWorth.front().y, chart.startLineY);
  EXPECT_EQ(chart.index.front().y, chart.startLineY);
  EXPECT_EQ(chart.netWorth[1].y, chart.scale.Y(150));
  EXPECT_EQ(chart.index.back().y, chart.scale.Y(50));
  // Both lines stay inside the plot.
  for (const auto& line : {chart.netWorth, chart.index})
    for (const ChartPoint& p : line) EXPECT_TRUE(p.y > plot.top && p.y < plot.Bottom()) << p.y;
  ASSERT_FALSE(chart.grid.empty());
  EXPECT_EQ(chart.grid.front().y, plot.top);
  EXPECT_EQ(chart.grid.front().label.back(), '%');
}

// No percentage can be taken of a start of 0, so the net worth line is dropped while the index
// keeps both its points. An empty history gives no line either.
TEST(ProgressChartTest, ANetWorthThatStartsAtNothingHasNoLine) {
  const ProgressChart chart = LayOutProgressChart({Row(2, 3, 1, 0, 100), Row(3, 3, 1, 50, 110)}, kArea);
  EXPECT_TRUE(chart.netWorth.empty());
  EXPECT_EQ(chart.index.size(), 2u);
  EXPECT_TRUE(LayOutProgressChart({}, kArea).index.empty());
}

TEST(ProgressChartTest, MonthsAndYearsAreMarkedAndNamedWhereThereIsRoom) {
  std::vector<ProgressDay> days;
  DateC date(28, 11, 3, DateC::kMonday);
  // Rows 0 to 2 are 28 to 30 November and December fills rows 3 to 33, so 1 January is row 34.
  // November gets no mark because its first day is not among the rows.
  for (int i = 0; i < 70; ++i, date.NextDay()) days.push_back(Row(date.iDay, date.bMonth, date.iYear, 1000, 100));
  const ProgressChart wide = LayOutProgressChart(days, kArea);
  // December, January of year 4 and February.
  ASSERT_EQ(wide.marks.size(), 3u);
  EXPECT_FALSE(wide.marks[0].bYear);
  EXPECT_EQ(wide.marks[0].label, "Dec");
  EXPECT_TRUE(wide.marks[1].bYear);
  EXPECT_EQ(wide.marks[1].label, "Jan 4");
  EXPECT_EQ(wide.marks[1].x, ProgressDayX(34, days.size(), wide.plot));
  // Too narrow to name the months: only the year keeps its name.
  const ProgressChart narrow = LayOutProgressChart(days, {0, 0, 120, 200});
  ASSERT_EQ(narrow.marks.size(), 3u);
  EXPECT_EQ(narrow.marks[0].label, "");
  EXPECT_EQ(narrow.marks[1].label, "Jan 4");
}

// The plot covers columns 50 to 150, so 11 rows stand 10 pixels apart: column 54 is nearest to row
// 0 and column 56 to row 1. A single row answers for a column anywhere in the plot; columns
// outside it, or an empty history, give no row.
TEST(ProgressChartTest, APixelColumnStandsForTheNearestRow) {
  const ChartRect plot{50, 10, 101, 100};
  EXPECT_EQ(ProgressDayAt(11, plot, 50), 0u);
  EXPECT_EQ(ProgressDayAt(11, plot, 54), 0u);
  EXPECT_EQ(ProgressDayAt(11, plot, 56), 1u);
  EXPECT_EQ(ProgressDayAt(11, plot, 150), 10u);
  EXPECT_EQ(ProgressDayAt(1, plot, 120), 0u);
  EXPECT_FALSE(ProgressDayAt(11, plot, 49));
  EXPECT_FALSE(ProgressDayAt(11, plot, 151));
  EXPECT_FALSE(ProgressDayAt(0, plot, 60));
  // ProgressDayX and ProgressDayAt must stay inverse to each other, so that the column where a row
  // is drawn leads back to that row.
  for (std::size_t day = 0; day < 11; ++day) EXPECT_EQ(ProgressDayAt(11, plot, ProgressDayX(day, 11, plot)), day);
}

TEST(ProgressChartTest, ADaysSumsShowWithoutTheirResidue) {
  std::vector<ProgressDay> days = {Row(2, 3, 1, 1000, 100), Row(3, 4, 1, 0, 90)};
  // Added step by step on purpose: 3584 x 0.05 is 179.2, but the repeated sums build up the
  // residue that the texts must hide.
  for (int day = 0; day < 3584; ++day) days[1].netWorth += 0.05;  // 179.2000000000065
  days[1].cash = days[1].netWorth;
  const std::vector<std::string> lines = ProgressDayLines(days, 1);
  EXPECT_EQ(lines[1], "Net worth: $ 179.2 (-82.08 %)");
  EXPECT_EQ(lines[3], "Cash: $ 179.2");
  // The first 51 characters end just after the amounts; the rest of the sentence is not compared
  // here.
  EXPECT_EQ(GameReturnsText(days).substr(0, 51), "Your net worth went from $ 1000 to $ 179.2 over the");
}

TEST(ProgressChartTest, TheTextsOfADayAndOfTheReturns) {
  const std::vector<ProgressDay> days = {Row(2, 3, 1, 1000, 100), Row(3, 4, 1, 1250, 90)};
  const std::vector<std::string> lines = ProgressDayLines(days, 1);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], std::string(days[1].date.sText));
  EXPECT_EQ(lines[1], "Net worth: $ 1250 (+25 %)");
  EXPECT_EQ(lines[2], "Index: 90 (-10 %)");
  EXPECT_EQ(lines[3], "Cash: $ 1.5");
  // Row 2 is past the end of the two rows, which gives no lines instead of an error.
  EXPECT_TRUE(ProgressDayLines(days, 2).empty());
  // "Apr 1" is April of year 1, not a day. April is measured from March's last row, 1000 to 1250,
  // while March has a single row and so a return of 0 %.
  EXPECT_EQ(ProgressReturnLines(days),
            (std::vector<std::string>{"Your return: +25 %", "Index return: -10 %", "Best month: Apr 1: +25 %",
                                      "Worst month: Mar 1: 0 %"}));
}

}  // namespace
