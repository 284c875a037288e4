/*
 * Checks DateC's calendar: stepping a day either way, counting days, validity, month ends and the
 * date's text. Each year has 365 days, with no 29 February. The weekday is a stored field that
 * steps along with the day, from 1 for Sunday to 7 for Saturday. The text is stored as well and is
 * cut to a fixed capacity, so it can differ from the fields after a copy. Several tests use
 * damaged dates to show that stepping and counting still come to an end.
 */
#include <gtest/gtest.h>

#include "core/date.h"

namespace {

// A starting date and the fields expected after one step.
struct DateStep {
  DateC from;
  int day, month, year, weekday;
};

// Takes one step from each case's date and compares the date it lands on.
template <std::size_t N>
void ExpectSteps(const DateStep (&cases)[N], void (DateC::*step)()) {
  // The step is a pointer to a member function, so the same checks serve both directions.
  for (const DateStep& c : cases) {
    DateC d = c.from;
    (d.*step)();
    EXPECT_EQ(d.iDay, c.day) << c.from.sText;
    EXPECT_EQ(d.bMonth, c.month) << c.from.sText;
    EXPECT_EQ(d.iYear, c.year) << c.from.sText;
    EXPECT_EQ(d.bDayOfWeek, c.weekday) << c.from.sText;
  }
}

TEST(DateC, NextDayCrossesMonthAndYearBoundaries) {
  const DateStep cases[] = {
      {DateC(28, 2, 3, 4), 1, 3, 3, 5},   // no 29 February in any year
      {DateC(31, 12, 0, 7), 1, 1, 1, 1},  // year end, Saturday to Sunday
      {DateC(30, 4, 2, 2), 1, 5, 2, 3},
      {DateC(30, 1, 2, 2), 31, 1, 2, 3},
  };
  ExpectSteps(cases, &DateC::NextDay);
}

TEST(DateC, PreviousDayCrossesMonthAndYearBoundaries) {
  // The weekday wraps as well: one day before a Sunday, 1, is a Saturday, 7.
  const DateStep cases[] = {
      {DateC(1, 3, 3, 1), 28, 2, 3, 7},
      {DateC(1, 1, 1, 2), 31, 12, 0, 1},
      {DateC(1, 5, 1, 3), 30, 4, 1, 2},
      {DateC(1, 8, 1, 3), 31, 7, 1, 2},
  };
  ExpectSteps(cases, &DateC::PreviousDay);
}

TEST(DateC, TextsOfNewAndGivenDates) {
  // The year is written behind zeros that do not pad it to a fixed width: 1 gives 001, 10 gives
  // 0010 and 120 gives 0120. Year 32767 would give 032767, but the text is full after 18
  // characters and loses the final 7.
  EXPECT_EQ(DateC().sText, "Mon  Jan 1, 001");
  DateC refreshed;
  EXPECT_EQ(refreshed.RefreshText(), DateC().sText);
  EXPECT_EQ(DateC(5, 1, 0, 2).sText, "Mon  Jan 5, 000");
  EXPECT_EQ(DateC(30, 9, 3, 6).sText, "Fri  Sep 30, 003");
  EXPECT_EQ(DateC(1, 1, 10, 1).sText, "Sun  Jan 1, 0010");
  EXPECT_EQ(DateC(1, 1, 120, 1).sText, "Sun  Jan 1, 0120");
  // Damaged fields leave their names out; the text never passes 18 characters.
  EXPECT_EQ(DateC(-5, 13, -1, 0).sText, "   -5, 00-1");
  EXPECT_EQ(DateC(31, 12, 32767, 7).sText, "Sat  Dec 31, 03276");
  EXPECT_EQ(DateC(5, 1, 0, 2).ShortDateText(), "1/5/0");
}

// Only the day, month, year and weekday are copied, so the text still shows the old date
// afterwards.
TEST(DateC, CopyDateFromLeavesTheTextAlone) {
  DateC d(5, 1, 0, 2);
  d.CopyDateFrom(DateC(30, 9, 3, 6));
  EXPECT_EQ(d.iDay, 30);
  EXPECT_EQ(d.bDayOfWeek, 6);
  EXPECT_EQ(d.sText, "Mon  Jan 5, 000");
}

TEST(DateC, LaterThanAndDaysSince) {
  const DateC jan10(10, 1, 2, 2);
  const DateC mar1(1, 3, 2, 2);
  EXPECT_TRUE(mar1.IsLaterThan(jan10));
  EXPECT_FALSE(jan10.IsLaterThan(mar1));
  EXPECT_FALSE(jan10.IsLaterThan(jan10));
  // 21 days are left in January, February has 28, and 1 March is one more: 50. Asked the other way
  // round, the count is 0 and not negative.
  EXPECT_EQ(mar1.DaysSince(jan10), 50);
  EXPECT_EQ(jan10.DaysSince(jan10), 0);
  EXPECT_EQ(jan10.DaysSince(mar1), 0);
  EXPECT_EQ(DateC(1, 1, 3, 2).DaysSince(DateC(31, 12, 2, 1)), 1);
  EXPECT_EQ(DateC(10, 1, 3, 2).DaysSince(DateC(10, 1, 2, 2)), 365);
}

// Compares the count with plain stepping over 800 days, a span that crosses three year ends. The
// assertion stops at the first day that differs.
TEST(DateC, DaysSinceAgreesWithSteppingDayByDay) {
  const DateC start(17, 11, 0, 3);
  DateC d = start;
  for (int n = 0; n < 800; ++n) {
    ASSERT_EQ(d.DaysSince(start), n) << d.sText;
    d.NextDay();
  }
}

TEST(DateC, DaysSinceEndsForDamagedDates) {
  DateC damaged(40, 13, 2, 9);
  // Only an end to the count and a result that is not negative are asked for; the number itself
  // has no meaning for such a date.
  EXPECT_GE(damaged.DaysSince(DateC(1, 1, 2, 2)), 0);
  // Day 0 of month 0 is not later than 1 January of the same year, so there is nothing to count.
  DateC zero(0, 0, 2, 0);
  EXPECT_EQ(zero.DaysSince(DateC(1, 1, 2, 2)), 0);
}

TEST(DateC, IsValidNeedsADayOfItsMonthAndAWeekday) {
  EXPECT_TRUE(DateC(28, 2, 0, 1).IsValid());
  EXPECT_TRUE(DateC(31, 12, -3, 7).IsValid());  // any year
  EXPECT_FALSE(DateC(29, 2, 0, 1).IsValid());
  EXPECT_FALSE(DateC(31, 4, 0, 1).IsValid());
  EXPECT_FALSE(DateC(0, 1, 0, 1).IsValid());
  EXPECT_FALSE(DateC(1, 0, 0, 1).IsValid());
  EXPECT_FALSE(DateC(1, 13, 0, 1).IsValid());
  EXPECT_FALSE(DateC(1, 1, 0, 0).IsValid());
  EXPECT_FALSE(DateC(1, 1, 0, 8).IsValid());
}

TEST(DateC, LastDayOfMonth) {
  EXPECT_TRUE(DateC(28, 2, 0, 1).IsLastDayOfMonth());
  EXPECT_TRUE(DateC(30, 11, 0, 1).IsLastDayOfMonth());
  EXPECT_FALSE(DateC(30, 12, 0, 1).IsLastDayOfMonth());
  EXPECT_TRUE(DateC(31, 12, 0, 1).IsLastDayOfMonth());
}

// Stepping over a month end and back has to return to the same day, which ties NextDay,
// PreviousDay and IsLastDayOfMonth to the one table of month lengths.
TEST(DateC, StepsAcrossEveryMonthEndAgreeWithDaysInMonth) {
  for (int month = 1; month <= 12; ++month) {
    const int last = DaysInMonth(month);
    EXPECT_FALSE(DateC(last - 1, month, 3, 1).IsLastDayOfMonth()) << month;
    EXPECT_TRUE(DateC(last, month, 3, 1).IsLastDayOfMonth()) << month;
    DateC next(last, month, 3, 1);
    next.NextDay();
    DateC back = next;
    back.PreviousDay();
    EXPECT_EQ(next.iDay, 1) << month;
    EXPECT_EQ(back.iDay, last) << month;
    EXPECT_EQ(back.bMonth, month) << month;
  }
}

// 29 February is already past the month's last day, so a step that looked only for the 28th would
// go on counting. The loop is limited to three steps so that the test ends in that case too.
TEST(DateC, ADamagedDayPastItsMonthEndStillReachesTheNextMonth) {
  DateC d(29, 2, 3, 1);
  for (int i = 0; i < 3 && d.bMonth == 2; ++i) d.NextDay();
  EXPECT_EQ(d.bMonth, 3);
  EXPECT_EQ(d.iDay, 1);
}

TEST(AppendMonthName, AppendsCutsAndIgnoresBadMonths) {
  std::string text = "Cl";
  AppendMonthName(text, 3, 10);
  EXPECT_EQ(text, "ClMar");
  // The limit applies to the whole text, not to the part added: five characters are there, so only
  // the D of Dec still fits into six.
  AppendMonthName(text, 12, 6);
  EXPECT_EQ(text, "ClMarD");
  AppendMonthName(text, 13, 20);
  EXPECT_EQ(text, "ClMarD");
}

TEST(DateText, HoldsAtMostEighteenCharactersAndReadsAsAString) {
  DateText text(std::string_view("Wed  Sep 30, 0120 and more"));
  EXPECT_EQ(text.size(), kDateTextCapacity);
  // The seventeen characters of the date are followed by the space before "and", which is the
  // eighteenth and is kept.
  EXPECT_EQ(text, "Wed  Sep 30, 0120 ");
  const std::string copy = text;
  EXPECT_EQ(copy, "Wed  Sep 30, 0120 ");
  text = std::string("Mon  Jan 5, 000");
  EXPECT_EQ("On " + text + ".", "On Mon  Jan 5, 000.");
  EXPECT_NE(text, DateText(std::string_view("Mon  Jan 5, 00")));
  EXPECT_TRUE(DateText().empty());
}

}  // namespace
