#pragma once
// What the player's progress comes to: the player's and the composite
// index's return since the history began, and the best and worst month.
#include <optional>
#include <string>
#include <vector>

#include "game/progress_history.h"

// The change from one value to another in per cent; none unless the first
// is above 0, as a change from nothing or from a debt has no per cent.
std::optional<double> PercentChange(double from, double to);

// A calendar month's return: from the last row of the month before (the
// first row, for the history's first month) to the month's last row.
struct MonthReturn {
  int iYear = 0;
  int bMonth = 0;
  double percent = 0;
};

struct ProgressReturns {
  std::optional<double> player;  // net worth, first row to last
  std::optional<double> index;   // composite index, first row to last
  std::optional<MonthReturn> bestMonth;
  std::optional<MonthReturn> worstMonth;
};

ProgressReturns ReturnsOf(const std::vector<ProgressDay>& days);

// "+12.34 %", "-0.5 %": two decimals at most; "n/a" for none.
std::string PercentText(const std::optional<double>& percent);
// "Mar 3" for March of year 3.
std::string MonthText(int year, int month);

// What game over tells the player of the whole game: net worth at the start
// and at the end, and the player's return against the index's.
std::string GameReturnsText(const std::vector<ProgressDay>& days);
