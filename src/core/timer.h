#pragma once
// The game clock: today's date, market holidays, day counters and the length
// of a game day in real time.
#include <array>
#include <cstdint>

#include "core/date.h"

struct GameContext;

inline constexpr std::size_t kHolidayCount = 15;
inline constexpr double kClockUnitsPerDay = 100000000.0;
// Weekends and holidays never fill a year; a search for the next trading day
// stops after this many days only so that holiday tables from a damaged file
// cannot keep it going.
inline constexpr int kMostDaysWithoutTrading = 366;

enum TickerSpeed : std::uint8_t { kTickerFast = 0, kTickerOff = 1, kTickerMedium = 2, kTickerSlow = 3 };

class TimerC {
 public:
  // Reseeds the game's random numbers from the clock and starts on a random
  // day 1..27 of January, year 0, a Monday.
  explicit TimerC(GameContext& context);

  double dLastDayTime = 0;
  double dNowTime = 0;
  DateC Today;
  std::array<DateC, kHolidayCount> HolidaysA;
  std::array<DateC, kHolidayCount> HolidaysB;
  std::uint8_t bHolidaySet = 0;
  std::uint16_t iDaysPlayed = 1;
  std::uint16_t iWeeksPlayed = 0;
  std::uint16_t iYearsPlayed = 0;
  std::int32_t liDayLength = 30000;
  std::uint8_t enTickerSpeed = kTickerMedium;
  std::uint8_t bWeekendTrading = 0;

  bool IsTradingDay(const DateC& date) const;
  // Records the time of day and tells whether the next game day is due.
  bool DayIsDue(double timeOfDay);
  // The last Friday of the month after today's.
  DateC ExpiryNextMonth() const;
  // The last Friday of the second month after today's.
  DateC ExpiryMonthAfterNext() const;
  // Moves the date on, day by day, until it is a trading day.
  void AdvanceToTradingDay(DateC& date) const;
  // The first trading day after the date, as AdvanceToTradingDay finds it
  // from the next day, its text left as the date's.
  DateC TradingDayAfter(const DateC& date) const;

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("TimerC", SavedReal("dLastDayTime", &TimerC::dLastDayTime),
                      SavedReal("dNowTime", &TimerC::dNowTime), SavedRecord("Today", &TimerC::Today),
                      SavedRecord("HolidaysA", &TimerC::HolidaysA), SavedRecord("HolidaysB", &TimerC::HolidaysB),
                      SavedU8("bHolidaySet", &TimerC::bHolidaySet), SavedU16("iDaysPlayed", &TimerC::iDaysPlayed),
                      SavedU16("iWeeksPlayed", &TimerC::iWeeksPlayed),
                      SavedU16("iYearsPlayed", &TimerC::iYearsPlayed), SavedI32("liDayLength", &TimerC::liDayLength),
                      SavedU8("enTickerSpeed", &TimerC::enTickerSpeed),
                      SavedU8("bWeekendTrading", &TimerC::bWeekendTrading));
    // clang-format on
  }

 private:
  // Moves the date's day on, its text left, until it is a trading day;
  // whether it moved.
  bool StepToTradingDay(DateC& date) const;
};

// The last Friday of the month `monthsAhead` months after the date's month.
DateC LastFridayOfMonthAhead(const DateC& from, int monthsAhead);
