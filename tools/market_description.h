#pragma once
// The plain-text description of a market, as the market maker reads it: a
// header (title, seed, newest trading day) and one block per company. The
// format is documented in data/MARKET_FORMAT.md.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/date.h"

// The eight base figures of one annual statement, in thousands.
struct StatementFigures {
  double curAssets = 0, otherAssets = 0, fixedAssets = 0;
  double curLiabs = 0, otherLiabs = 0, longTermDebt = 0;
  double opRevenues = 0, nonOpRevenues = 0;
  double opExpenses = 0;
};

struct CompanyDescription {
  int line = 0;  // line of the block's "company:" line
  std::string name;
  std::string symbol;  // as written, without the padding the file gets
  std::string description;
  std::uint8_t industry = 0;

  bool bullish = true;
  bool inIndex = true;
  bool inAverage = true;
  bool tradesStock = true;
  bool tradesOptions = true;
  bool paysDividend = true;
  bool defunct = false;

  std::string insiderName;
  std::int32_t insiderShares = 0;

  double price = 0;              // newest close, on eighths
  double volatilityPercent = 0;  // typical daily move
  double trendPercent = 0;       // drift per year
  std::int32_t volume = 0;       // typical daily shares
  DateC lastDay;                 // newest daily record

  double dividendPerShare = 0;
  std::optional<DateC> dividendDate;

  StatementFigures current;
  double debtRatePercent = 8.0;
  double taxRatePercent = 40.0;
  std::int32_t sharesOutstanding = 0;
  double previousPercent = 95.0;  // last year's base figures against this year's
};

struct MarketDescription {
  std::string title;
  std::uint32_t seed = 0;
  DateC newest;
  std::vector<CompanyDescription> companies;
};

struct DescriptionResult {
  std::optional<MarketDescription> market;  // set only when there is no error
  std::vector<std::string> errors;          // "line N: ..." each
};

class TimerC;

// Reads a description; dates are checked against the calendar's trading days.
DescriptionResult ParseMarketDescription(const std::string& text, const TimerC& calendar);

// The file's symbol holds 10 characters; the maker puts a space either side
// so that the ticker's run-together trade texts read apart.
inline constexpr std::size_t kSymbolLetters = 8;
