#include <gtest/gtest.h>

#include <string>

#include "core/date_format.h"

namespace {

struct IsoCase {
  int day, month, year;
  const char* text;
};

TEST(IsoDate, GivesYearMonthAndDayPaddedWithZeros) {
  const IsoCase cases[] = {
      {13, 3, 6, "0006-03-13"},       {1, 1, 0, "0000-01-01"},       {31, 12, 9999, "9999-12-31"},
      {9, 10, 123, "0123-10-09"},     {28, 2, 2027, "2027-02-28"},
      // Fields no game date holds come out as a formatted print gives them.
      {1, 1, 10000, "10000-01-01"},   {5, 6, -7, "-007-06-05"},      {0, 0, 1, "0001-00-00"},
      {100, 200, 1, "0001-200-100"},  {-3, 1, 1, "0001-01--3"},
  };
  for (const IsoCase& c : cases) {
    DateC date;
    date.iDay = static_cast<std::int16_t>(c.day);
    date.bMonth = static_cast<std::uint8_t>(c.month);
    date.iYear = static_cast<std::int16_t>(c.year);
    EXPECT_EQ(IsoDate(date), c.text) << c.text;
  }
}

}  // namespace
