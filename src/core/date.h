#pragma once
// A date of the game's calendar: no leap years, a weekday that runs on by itself.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

#include "core/saved_fields.h"

inline constexpr std::size_t kDateTextCapacity = 18;
inline constexpr std::size_t kDateRecordSize = 25;

// The display text of a date, at most 18 characters, held inside the date:
// a game holds tens of thousands of dates, and storage of its own for each
// text would make reading a game mostly a matter of allocating it. Reads as
// a std::string or a std::string_view wherever one is wanted.
class DateText {
 public:
  constexpr DateText() = default;
  // Cut to the capacity.
  constexpr explicit DateText(std::string_view text) { Assign(text); }
  constexpr DateText& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }

  std::string_view View() const { return {chars_.data(), size_}; }
  operator std::string_view() const { return View(); }
  operator std::string() const { return std::string(View()); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // The characters followed by zeros to the capacity, as a file holds them.
  const std::array<char, kDateTextCapacity>& Padded() const { return chars_; }
  // From that form as a file holds it: a length and the capacity's
  // characters, of which those past the length are dropped. Copies the whole
  // capacity in one step: a game reads tens of thousands of dates.
  void SetPadded(std::size_t length, const char* chars) {
    size_ = static_cast<std::uint8_t>(length < kDateTextCapacity ? length : kDateTextCapacity);
    std::memcpy(chars_.data(), chars, kDateTextCapacity);
    for (std::size_t i = size_; i < kDateTextCapacity; ++i) chars_[i] = '\0';
  }
  friend bool operator==(const DateText& a, const DateText& b) {
    return a.size_ == b.size_ && SameChars(a.chars_, b.chars_);
  }
  friend bool operator==(const DateText& a, std::string_view b) { return a.View() == b; }

 private:
  constexpr void Assign(std::string_view text) {
    size_ = static_cast<std::uint8_t>(text.size() < kDateTextCapacity ? text.size() : kDateTextCapacity);
    for (std::size_t i = 0; i < kDateTextCapacity; ++i) chars_[i] = i < size_ ? text[i] : '\0';
  }

  // A word at a time, each word read straight from the characters: the day
  // step compares the dates of every trade record. (Words gathered first
  // into zeroed buffers would be read back across two writes, which stalls.)
  static bool SameChars(const std::array<char, kDateTextCapacity>& a, const std::array<char, kDateTextCapacity>& b) {
    static_assert(kDateTextCapacity == 2 * sizeof(std::uint64_t) + sizeof(std::uint16_t));
    return Word<std::uint64_t>(a, 0) == Word<std::uint64_t>(b, 0) &&
           Word<std::uint64_t>(a, 8) == Word<std::uint64_t>(b, 8) &&
           Word<std::uint16_t>(a, 16) == Word<std::uint16_t>(b, 16);
  }
  template <class W>
  static W Word(const std::array<char, kDateTextCapacity>& chars, std::size_t at) {
    W word;
    std::memcpy(&word, chars.data() + at, sizeof word);
    return word;
  }

  // Zeros past the text, always: equal texts are equal arrays.
  std::array<char, kDateTextCapacity> chars_{};
  std::uint8_t size_ = 0;
};

std::string operator+(const DateText& a, std::string_view b);
std::string operator+(std::string_view a, const DateText& b);
std::ostream& operator<<(std::ostream& out, const DateText& text);

class DateC {
 public:
  // 1 January of year 1, a Monday, with the text RefreshText gives it.
  DateC() = default;
  DateC(int day, int month, int year, int dayOfWeek);

  std::int16_t iDay = 1;
  std::uint8_t bMonth = 1;
  std::int16_t iYear = 1;
  std::uint8_t bDayOfWeek = kMonday;  // kSunday .. kSaturday
  DateText sText = kNewText;

  // The text of a new date, built once rather than for each of the tens of
  // thousands of dates a game makes.
  static constexpr DateText kNewText{std::string_view("Mon  Jan 1, 001")};
  static constexpr std::uint8_t kSunday = 1;
  static constexpr std::uint8_t kMonday = 2;
  static constexpr std::uint8_t kTuesday = 3;
  static constexpr std::uint8_t kWednesday = 4;
  static constexpr std::uint8_t kThursday = 5;
  static constexpr std::uint8_t kFriday = 6;
  static constexpr std::uint8_t kSaturday = 7;

  // A day of a month of the calendar with a weekday, in any year; a date
  // from a damaged file may be none.
  bool IsValid() const;
  void NextDay();
  // NextDay without the text, which stays as it was: for dates that are only
  // compared.
  void NextCalendarDay();
  void PreviousDay();
  bool IsLastDayOfMonth() const;
  // Strictly later than the other date (year, month, day).
  // Inline: every order's daily check compares its date with today.
  bool IsLaterThan(const DateC& other) const {
    if (iYear != other.iYear) return iYear > other.iYear;
    if (bMonth != other.bMonth) return bMonth > other.bMonth;
    return iDay > other.iDay;
  }
  // Days from the other date to this one; 0 when the other is later.
  std::uint16_t DaysSince(const DateC& other) const;
  // Copies day, month, year and weekday; the text stays as it was. Inline:
  // every day step copies the dates of every company's price history.
  void CopyDateFrom(const DateC& other) {
    iDay = other.iDay;
    bMonth = other.bMonth;
    iYear = other.iYear;
    bDayOfWeek = other.bDayOfWeek;
  }
  const DateText& RefreshText();
  // "month/day/year" in plain decimal, e.g. "1/5/0".
  std::string ShortDateText() const;
  // Same day, month and year. Inline, as SavesAs: the day step compares a
  // date of every trade record.
  bool SameDay(const DateC& other) const {
    return iDay == other.iDay && bMonth == other.bMonth && iYear == other.iYear;
  }
  // Every field as it is saved, the text included.
  bool SavesAs(const DateC& other) const {
    return SameDay(other) && bDayOfWeek == other.bDayOfWeek && sText == other.sText;
  }
  // Months since January of year 0: consecutive months differ by one.
  int MonthIndex() const;

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("DateC", SavedI16("iDay", &DateC::iDay), SavedU8("bMonth", &DateC::bMonth),
                      SavedI16("iYear", &DateC::iYear), SavedU8("bDayOfWeek", &DateC::bDayOfWeek),
                      SavedText<kDateTextCapacity>("sText", &DateC::sText));
    // clang-format on
  }
};
static_assert(SavedRecordSize<DateC>() == kDateRecordSize);

// Appends "Jan" .. "Dec" for months 1 to 12, cut to maxLength; any other
// month leaves the text as it is.
void AppendMonthName(std::string& text, int month, std::size_t maxLength);

// Days in a month of the game calendar (28 for February); 31 for a month
// outside 1..12.
int DaysInMonth(int month);
