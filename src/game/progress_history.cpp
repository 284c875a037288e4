/*
 * Keeps the list of daily rows in date order as days are recorded or dropped.
 */
#include "game/progress_history.h"

#include <algorithm>

bool ProgressDay::operator==(const ProgressDay& o) const {
  return date.SameDay(o.date) && netWorth == o.netWorth && cash == o.cash && stockValue == o.stockValue &&
         optionValue == o.optionValue && loans == o.loans && capitalGains == o.capitalGains &&
         indexLevel == o.indexLevel && stockAverage == o.stockAverage;
}

void ProgressHistoryC::Record(const ProgressDay& day) {
  // Only the last row is compared, so rows must be recorded in date order to keep dates
  // increasing.
  if (!Days.empty() && Days.back().date.SameDay(day.date)) {
    Days.back() = day;
  } else {
    Days.push_back(day);
  }
}

void ProgressHistoryC::DropDaysAfter(const DateC& date) {
  // A row dated exactly on the given date stays.
  std::erase_if(Days, [&date](const ProgressDay& day) { return day.date.IsLaterThan(date); });
}
