/*
 * Checks IsoDate against ordinary dates and against field values no calendar has.
 */
#include "core/date_format.h"

#include <gtest/gtest.h>

namespace {

TEST(DateFormat, IsoDatesWriteTheYearInFourDigitsAndMonthAndDayInTwoWhateverTheDateHolds) {
  struct Case {
    int day;
    int month;
    int year;
    const char* iso;
  };
  // The widths are minimums and the sign counts towards them: -3 becomes -003, while month 200 and
  // day -2 are written as they are.
  const Case cases[] = {
      {13, 3, 6, "0006-03-13"},
      {1, 1, 11, "0011-01-01"},
      {31, 12, 9999, "9999-12-31"},
      {0, 0, 0, "0000-00-00"},
      {5, 7, 2024, "2024-07-05"},
      // Dates of a damaged file: parts wider than their width, or below 0.
      {1, 1, 12345, "12345-01-01"},
      {1, 1, -3, "-003-01-01"},
      {-2, 200, 6, "0006-200--2"},
  };
  // Setting the fields directly lets impossible values reach the formatter.
  for (const Case& c : cases) {
    DateC date;
    date.iDay = static_cast<std::int16_t>(c.day);
    date.bMonth = static_cast<std::uint8_t>(c.month);
    date.iYear = static_cast<std::int16_t>(c.year);
    EXPECT_EQ(IsoDate(date), c.iso) << c.day << "/" << c.month << "/" << c.year;
  }
}

}  // namespace
