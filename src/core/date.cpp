#include "core/date.h"

#include <charconv>
#include <ostream>

#include "core/binary_io.h"

namespace {

const char* const kWeekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const int kDaysBeforeMonth[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
const int kDaysOfMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Day number of a date counted from day 1 of year 0. Out-of-range months and
// days (only possible from a damaged file) are clamped, so date arithmetic
// always ends.
long long DayNumber(const DateC& d) {
  int month = d.bMonth;
  if (month < 1) month = 1;
  if (month > 12) month = 12;
  int day = d.iDay;
  if (day < 1) day = 1;
  if (day > kDaysOfMonth[month - 1]) day = kDaysOfMonth[month - 1];
  return static_cast<long long>(d.iYear) * 365 + kDaysBeforeMonth[month - 1] + day;
}

// Writes an integer in plain decimal, as std::to_string does.
char* WriteNumber(char* at, int value) { return std::to_chars(at, at + 8, value).ptr; }

char* WriteName(char* at, const char* name) {
  for (int i = 0; i < 3; ++i) *at++ = name[i];
  return at;
}

// Writes the display text of a date into `text`, which holds at least 32
// characters: weekday, two spaces, month, the day, ", " and the year with
// leading zeros, cut to the text's capacity. Returns its length. Written in
// one buffer, as every day step and every calendar walk rebuilds texts.
std::size_t WriteDisplayText(char* text, int day, int month, int year, int dayOfWeek) {
  char* at = text;
  if (dayOfWeek >= DateC::kSunday && dayOfWeek <= DateC::kSaturday)
    at = WriteName(at, kWeekdayNames[dayOfWeek - DateC::kSunday]);
  *at++ = ' ';
  *at++ = ' ';
  if (month >= 1 && month <= 12) at = WriteName(at, kMonthNames[month - 1]);
  *at++ = ' ';
  at = WriteNumber(at, day);
  *at++ = ',';
  *at++ = ' ';
  *at++ = '0';
  if (year < 100) *at++ = '0';
  at = WriteNumber(at, year);
  const auto length = static_cast<std::size_t>(at - text);
  return length < kDateTextCapacity ? length : kDateTextCapacity;
}

constexpr std::size_t kDisplayTextBuffer = 32;

}  // namespace

std::string operator+(const DateText& a, std::string_view b) {
  std::string text(a.View());
  text += b;
  return text;
}

std::string operator+(std::string_view a, const DateText& b) {
  std::string text(a);
  text += b.View();
  return text;
}

std::ostream& operator<<(std::ostream& out, const DateText& text) { return out << text.View(); }

int DaysInMonth(int month) { return month >= 1 && month <= 12 ? kDaysOfMonth[month - 1] : 31; }

DateC::DateC(int day, int month, int year, int dayOfWeek)
    : iDay(static_cast<std::int16_t>(day)),
      bMonth(static_cast<std::uint8_t>(month)),
      iYear(static_cast<std::int16_t>(year)),
      bDayOfWeek(static_cast<std::uint8_t>(dayOfWeek)) {
  RefreshText();
}

bool DateC::IsValid() const {
  return bMonth >= 1 && bMonth <= 12 && iDay >= 1 && iDay <= DaysInMonth(bMonth) && bDayOfWeek >= kSunday &&
         bDayOfWeek <= kSaturday;
}

// Day 31 ends any month, so that a damaged day past its month's end still
// reaches a month's end when stepped on.
bool DateC::IsLastDayOfMonth() const { return iDay == 31 || iDay == DaysInMonth(bMonth); }

void DateC::NextDay() {
  NextCalendarDay();
  RefreshText();
}

void DateC::NextCalendarDay() {
  if (IsLastDayOfMonth()) {
    iDay = 1;
    if (bMonth == 12) {
      bMonth = 1;
      ++iYear;
    } else {
      ++bMonth;
    }
  } else {
    ++iDay;
  }
  bDayOfWeek = bDayOfWeek == kSaturday ? kSunday : static_cast<std::uint8_t>(bDayOfWeek + 1);
}

void DateC::PreviousDay() {
  if (iDay == 1) {
    if (bMonth == 1) {
      bMonth = 12;
      --iYear;
    } else {
      --bMonth;
    }
    iDay = static_cast<std::int16_t>(DaysInMonth(bMonth));
  } else {
    --iDay;
  }
  bDayOfWeek = bDayOfWeek == kSunday ? kSaturday : static_cast<std::uint8_t>(bDayOfWeek - 1);
  RefreshText();
}

std::uint16_t DateC::DaysSince(const DateC& other) const {
  if (other.IsLaterThan(*this)) return 0;
  const long long days = DayNumber(*this) - DayNumber(other);
  if (days <= 0) return 0;
  // The count is a 16-bit counter, as stepping day by day would give.
  return static_cast<std::uint16_t>(days);
}

const DateText& DateC::RefreshText() {
  char buffer[kDisplayTextBuffer];
  sText = std::string_view(buffer, WriteDisplayText(buffer, iDay, bMonth, iYear, bDayOfWeek));
  return sText;
}

std::string DateC::ShortDateText() const {
  return std::to_string(bMonth) + "/" + std::to_string(iDay) + "/" + std::to_string(iYear);
}

int DateC::MonthIndex() const { return iYear * 12 + bMonth - 1; }

void AppendMonthName(std::string& text, int month, std::size_t maxLength) {
  if (month < 1 || month > 12) return;
  text = CutText(text + kMonthNames[month - 1], maxLength);
}
