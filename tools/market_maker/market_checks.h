#pragma once
// What a company file must hold for a game to start and play on it. Used on
// the maker's output before it is written and on the shipped markets.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "market/company.h"

class TimerC;

using CompanyList = std::vector<std::unique_ptr<CompanyC>>;

// Every problem found, one text each naming the company and the field; empty
// when the market is sound. Trading days are those of the calendar.
std::vector<std::string> MarketProblems(const CompanyList& companies, const TimerC& calendar);

// The parts of these checks that also hold while a game plays.

// A valid date in year 0 or later, where every game date lies.
bool ValidDate(const DateC& d);
// A positive whole number of eighths.
bool OnEighths(double price);
// Expires on a valid Friday, with the day before as its last trading day.
bool FridayExpiry(const OptSeriesC& series);
// Series 1, 2, 5, 6 calls and 3, 4, 7, 8 puts, each of 100 units a contract.
std::vector<std::string> SeriesKindProblems(const OptnSeriesCntrC& container);
// Each statement that Recompute would change.
std::vector<std::string> StatementProblems(const CompanyC& company);
// The insider's name, latest trade (on a trading day) and holding.
std::vector<std::string> InsiderProblems(const InsiderC& insider, const TimerC& calendar);
// The highest high, lowest low and total volume of the records taken so far
// (a low of 0 until the first one).
struct SpanTotals {
  double high = 0;
  double low = 0;
  std::int64_t volume = 0;
  void Take(const TradeStatsC& record);
};
// How a daily record's date follows the older record's: on the next trading
// day, on a day not later, or with a trading day missing between them.
enum class DailyGap { None, NotOlder, DayMissing };
DailyGap DailyGapBetween(const DateC& newer, const DateC& older, const TimerC& calendar);
