#pragma once
// A company's stock: its price history of 130 trading days and 60 months and
// its week, calendar-year and 52-week statistics.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/saved_fields.h"
#include "market/trade_stats.h"

struct GameContext;
class TimerC;

inline constexpr std::size_t kDailyRecordCount = 130;
inline constexpr std::size_t kMonthlyRecordCount = 60;
inline constexpr std::size_t kStockSymbolCapacity = 10;
inline constexpr std::size_t kStockRecordSize = 10173;

class StockC {
 public:
  // A new stock: symbol "NAME" and a random number 0..9998, every price 0.0.
  explicit StockC(GameContext& context);

  std::string sSymbol;
  // DailyRecords[0] is record 1, today's trading day; [1] the last completed
  // day; [129] the oldest.
  std::array<TradeStatsC, kDailyRecordCount> DailyRecords;
  // MonthlyRecords[0] is record 1, the current month; [1] the last completed one.
  std::array<TradeStatsC, kMonthlyRecordCount> MonthlyRecords;
  double dGameStart = 0.0;  // price at the start of the game, from the company file
  double dLastTrade = 0.0;  // price of the last trade: the stock's market price
  double dWeekHigh = 0.0;
  double dWeekLow = 0.0;
  double dWeekClose = 0.0;
  double dYearHigh = 0.0;
  double dYearLow = 0.0;
  double dYearClose = 0.0;
  double d52WkHigh = 0.0;
  double d52WkLow = 0.0;
  std::int32_t liWeekVolume = 0;
  std::int32_t liYearVolume = 0;
  std::int32_t li52WkVolume = 0;

  // Enters one trade (price already rounded by the caller) into daily record
  // 1, keeping the day it stands for, and into the week, the current month
  // (which takes the trade's date), the year and the 52 weeks.
  void RecordTrade(double price, std::int32_t volume, const DateC& date);
  // The price the stock trades at now: today's close so far once today has a
  // trade of its own, the last completed day's close before that.
  double PriceSoFar() const;
  // Pushes the daily records down one place and starts record 1 on the
  // timer's date, moved on to a trading day.
  void DailyRoll(const TimerC& timer);
  void WeeklyReset();
  // Pushes the monthly records down one place and starts record 1 on the
  // timer's date.
  void MonthlyRoll(const TimerC& timer);
  void YearlyReset();
  void FiftyTwoWeekReset();

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("StockC", SavedText<kStockSymbolCapacity>("sSymbol", &StockC::sSymbol),
                      SavedRecord("DailyRecords", &StockC::DailyRecords),
                      SavedRecord("MonthlyRecords", &StockC::MonthlyRecords),
                      SavedReal("dGameStart", &StockC::dGameStart),
                      SavedReal("dLastTrade", &StockC::dLastTrade),
                      SavedReal("dWeekHigh", &StockC::dWeekHigh),
                      SavedReal("dWeekLow", &StockC::dWeekLow),
                      SavedReal("dWeekClose", &StockC::dWeekClose),
                      SavedReal("dYearHigh", &StockC::dYearHigh),
                      SavedReal("dYearLow", &StockC::dYearLow),
                      SavedReal("dYearClose", &StockC::dYearClose),
                      SavedReal("d52WkHigh", &StockC::d52WkHigh),
                      SavedReal("d52WkLow", &StockC::d52WkLow),
                      SavedI32("liWeekVolume", &StockC::liWeekVolume),
                      SavedI32("liYearVolume", &StockC::liYearVolume),
                      SavedI32("li52WkVolume", &StockC::li52WkVolume));
    // clang-format on
  }
};
static_assert(SavedRecordSize<StockC>() == kStockRecordSize);
