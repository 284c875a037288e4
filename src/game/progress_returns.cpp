/*
 * Works out returns from the daily progress rows and words them for the player. The rows must be
 * in date order, as the first and last ones give the whole-game returns and a change of month
 * between neighbours closes a month. A return that cannot be expressed stays an empty optional all
 * the way to the text, where it reads as "n/a" and drops the verdict on the market.
 */
#include "game/progress_returns.h"

#include <cmath>

#include "core/date.h"
#include "core/number_text.h"

std::optional<double> PercentChange(double from, double to) {
  // Written as a negated test so that a NaN start also gives no result.
  if (!(from > 0)) return std::nullopt;
  return (to - from) * 100 / from;
}

namespace {

// The month returns, oldest first.
std::vector<MonthReturn> MonthReturns(const std::vector<ProgressDay>& days) {
  std::vector<MonthReturn> months;
  double start = days.empty() ? 0 : days.front().netWorth;
  for (std::size_t i = 0; i < days.size(); ++i) {
    const DateC& date = days[i].date;
    // The last row closes its month too, even if that month is still running.
    const bool monthEnds = i + 1 == days.size() || days[i + 1].date.MonthIndex() != date.MonthIndex();
    if (!monthEnds) continue;
    if (const auto change = PercentChange(start, days[i].netWorth))
      months.push_back({date.iYear, date.bMonth, *change});
    // Each month starts from the previous month's last row: a first row of 1000 and month ends of
    // 1100 and 990 give +10 and -10. The start moves on even when the month had no per cent.
    start = days[i].netWorth;
  }
  return months;
}

}  // namespace

ProgressReturns ReturnsOf(const std::vector<ProgressDay>& days) {
  ProgressReturns returns;
  if (days.empty()) return returns;
  returns.player = PercentChange(days.front().netWorth, days.back().netWorth);
  returns.index = PercentChange(days.front().indexLevel, days.back().indexLevel);
  for (const MonthReturn& month : MonthReturns(days)) {
    // Strict comparisons keep the earlier month on a tie, and a single month is both best and
    // worst.
    if (!returns.bestMonth || month.percent > returns.bestMonth->percent) returns.bestMonth = month;
    if (!returns.worstMonth || month.percent < returns.worstMonth->percent) returns.worstMonth = month;
  }
  return returns;
}

std::string PercentText(const std::optional<double>& percent) {
  if (!percent) return "n/a";
  const double rounded = std::round(*percent * 100) / 100;
  // A change that rounds to nothing reads "0 %", never "-0 %".
  if (rounded == 0) return "0 %";
  return (rounded > 0 ? "+" : "") + FloatToText(rounded) + " %";
}

std::string MonthText(int year, int month) {
  std::string text;
  AppendMonthName(text, month, 3);
  return text + " " + IntToText(year);
}

std::string GameReturnsText(const std::vector<ProgressDay>& days) {
  if (days.empty()) return {};
  const ProgressReturns returns = ReturnsOf(days);
  std::string text = "Your net worth went from $ " + DisplayNumberText(days.front().netWorth) + " to $ " +
                     DisplayNumberText(days.back().netWorth) +
                     " over the game.\nYour return: " + PercentText(returns.player) +
                     "\nThe composite index's return: " + PercentText(returns.index);
  if (returns.player && returns.index) {
    // The unrounded returns are compared, so two that print alike can still name a winner.
    if (*returns.player > *returns.index)
      text += "\nYou beat the market.";
    else if (*returns.player < *returns.index)
      text += "\nThe market beat you.";
    else
      text += "\nYou kept pace with the market.";
  }
  return text;
}
