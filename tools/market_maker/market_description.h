#pragma once
// The plain-text description of a market, as the market maker reads it: a
// header (title, seed, newest trading day) and one block per company. The
// format is documented in data/MARKET_FORMAT.md.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/date.h"
#include "market/financial_info.h"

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

  // This year's statement: base figures, rates and shares as described; the
  // derived figures are left to the builder.
  FinancialInfoC statement;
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
