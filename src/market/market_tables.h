#pragma once
// The rows and lines of the research windows' lists and grids: the insider
// trading table, the day's to year's trading tables, a stock's closing list
// and a 31-day history list.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/date_format.h"
#include "market/company.h"
#include "market/index_stats.h"

inline constexpr std::size_t kInsiderColumns = 7;
using InsiderRow = std::array<std::string, kInsiderColumns>;

inline constexpr const char* kInsiderHeaders[kInsiderColumns] = {"Insider",  "Company", "Date",     "Last Trade",
                                                                 "Quantity", "Price",   "Remaining"};

// One row per company whose insider has a name, in list order: insider,
// company, date, "purchased" or "sold", quantity, price, remaining shares.
// With no such company, one row reading "No insider info".
std::vector<InsiderRow> InsiderRows(const std::vector<std::unique_ptr<CompanyC>>& companies,
                                    DateFormat format = ShortDate);

// The period a trading table covers: the last completed day or month, the
// running week or year.
enum class TradingPeriod { Day = 1, Week = 2, Month = 3, Year = 4 };

inline constexpr std::size_t kTradingColumns = 8;
inline constexpr std::size_t kTradingSymbolColumn = 2;
using TradingRow = std::array<std::string, kTradingColumns>;
inline constexpr const char* kTradingHeaders[kTradingColumns] = {"52Wk H", "52Wk L", "Stock Ticker", "High",
                                                                 "Low",    "Close",  "Volume",       "P/E"};

// 52-week high and low, ticker symbol, the period's high, low, close and
// volume, and the price/earnings ratio at the period's close ("N/A" without
// earnings).
TradingRow TradingRowOf(const CompanyC& company, TradingPeriod period);

// "month/day/year", four spaces and the close, for daily records 1 to 130.
std::vector<std::string> ClosingLines(const StockC& stock);

// The 31 daily values, today first.
std::vector<std::string> DailyValueLines(const std::array<double, kDailyLevelCount>& days);
