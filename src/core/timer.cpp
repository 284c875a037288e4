#include "core/timer.h"

#include "core/game_context.h"

TimerC::TimerC(GameContext& context) {
  for (DateC& d : HolidaysA) d = DateC(25, 12, 1, 2);
  for (DateC& d : HolidaysB) d = DateC(25, 12, 1, 2);
  context.Reseed();
  Today = DateC(context.Random(27) + 1, 1, 0, 2);
}

bool TimerC::IsTradingDay(const DateC& date) const {
  if ((date.bDayOfWeek == DateC::kSaturday || date.bDayOfWeek == DateC::kSunday) && bWeekendTrading == 0) return false;
  const std::array<DateC, kHolidayCount>* table = nullptr;
  if (bHolidaySet == 0) table = &HolidaysA;
  if (bHolidaySet == 1) table = &HolidaysB;
  if (table) {
    for (const DateC& h : *table)
      if (h.iDay == date.iDay && h.bMonth == date.bMonth) return false;
  }
  return true;
}

bool TimerC::DayIsDue(double timeOfDay) {
  dNowTime = timeOfDay;
  const double elapsed = dNowTime * kClockUnitsPerDay - dLastDayTime * kClockUnitsPerDay;
  return elapsed >= liDayLength || elapsed < 0;
}

namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kMonthsPerYear = 12;

// The walk of the calendar rule, day by day: to the month's end, on through
// the months ahead, back to a Friday. Dates from a damaged file take it, as
// their steps follow no calendar.
DateC WalkToLastFriday(const DateC& from, int monthsAhead) {
  DateC d = from;
  while (!d.IsLastDayOfMonth()) d.NextDay();
  for (int i = 0; i < monthsAhead; ++i) {
    do d.NextDay();
    while (!d.IsLastDayOfMonth());
  }
  while (d.bDayOfWeek != DateC::kFriday) d.PreviousDay();
  return d;
}

}  // namespace

DateC LastFridayOfMonthAhead(const DateC& from, int monthsAhead) {
  if (!from.IsValid() || monthsAhead < 1) return WalkToLastFriday(from, monthsAhead);
  // The same date as the walk, counted: the days to the end of the month
  // `monthsAhead` months on give the weekday there, and the last Friday is
  // that many days back from it.
  int days = DaysInMonth(from.bMonth) - from.iDay;
  int month = from.bMonth;
  int year = from.iYear;
  for (int i = 0; i < monthsAhead; ++i) {
    if (month == kMonthsPerYear) {
      month = 1;
      // The year is a 16-bit field and wraps as the walk's steps do.
      year = static_cast<std::int16_t>(year + 1);
    } else {
      ++month;
    }
    days += DaysInMonth(month);
  }
  const int lastWeekday = (from.bDayOfWeek - DateC::kSunday + days) % kDaysPerWeek + DateC::kSunday;
  const int back = (lastWeekday - DateC::kFriday + kDaysPerWeek) % kDaysPerWeek;
  return DateC(DaysInMonth(month) - back, month, year, DateC::kFriday);
}

DateC TimerC::ExpiryNextMonth() const { return LastFridayOfMonthAhead(Today, 1); }

DateC TimerC::ExpiryMonthAfterNext() const { return LastFridayOfMonthAhead(Today, 2); }

bool TimerC::StepToTradingDay(DateC& date) const {
  int steps = 0;
  for (; steps < kMostDaysWithoutTrading && !IsTradingDay(date); ++steps) date.NextCalendarDay();
  return steps > 0;
}

void TimerC::AdvanceToTradingDay(DateC& date) const {
  if (StepToTradingDay(date)) date.RefreshText();
}

DateC TimerC::TradingDayAfter(const DateC& date) const {
  DateC day = date;
  day.NextCalendarDay();
  StepToTradingDay(day);
  return day;
}
