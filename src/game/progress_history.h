#pragma once
// The player's progress over the game: one row per trading day, taken at the
// day's end, of the player's money and the market's two figures. It lives
// with the game and is saved beside the game file, never inside it.
#include <vector>

#include "core/date.h"

struct ProgressDay {
  DateC date;
  double netWorth = 0;  // as the game summary counts it
  double cash = 0;
  double stockValue = 0;    // open long stock positions at the last close
  double optionValue = 0;   // option positions at their last premiums
  double loans = 0;         // the broker's loans on positions and the bank loan
  double capitalGains = 0;  // the game's capital gains so far
  double indexLevel = 0;    // the composite index
  double stockAverage = 0;

  bool operator==(const ProgressDay& other) const;
};

class ProgressHistoryC {
 public:
  // Oldest first, one row per date, dates strictly increasing.
  std::vector<ProgressDay> Days;

  // Adds the row, or replaces the last one when it has the same date.
  void Record(const ProgressDay& day);
  // Drops the rows dated after the date: those of a later copy of the game.
  void DropDaysAfter(const DateC& date);
};
