/*
 * Formats market data as text without changing it: the functions read companies and stocks through
 * const references and return newly built strings. A trading row is made in two steps, FiguresOf
 * first choosing the four figures of the period and TradingRowOf then adding the 52-week range,
 * the symbol and the ratio. The insider, closing and daily lists are each built in one pass that
 * keeps the source order.
 */
#include "market/market_tables.h"

#include "core/number_text.h"

namespace {
const std::string kNoInsiderName = "No name yet";

struct PeriodFigures {
  double high, low, close;
  std::int32_t volume;
};

// Day and Month read place 1 because place 0 is still collecting trades; Week and Year have no
// such records and come from the stock's running fields.
PeriodFigures FiguresOf(const StockC& stock, TradingPeriod period) {
  switch (period) {
    case TradingPeriod::Day: {
      const TradeStatsC& day = stock.DailyRecords[1];
      return {day.dHigh, day.dLow, day.dClose, day.liVolume};
    }
    case TradingPeriod::Week: return {stock.dWeekHigh, stock.dWeekLow, stock.dWeekClose, stock.liWeekVolume};
    case TradingPeriod::Month: {
      const TradeStatsC& month = stock.MonthlyRecords[1];
      return {month.dHigh, month.dLow, month.dClose, month.liVolume};
    }
    // Leaves the switch so that the return below serves Year and also a value outside the
    // enumeration.
    case TradingPeriod::Year: break;
  }
  return {stock.dYearHigh, stock.dYearLow, stock.dYearClose, stock.liYearVolume};
}
}  // namespace

std::vector<InsiderRow> InsiderRows(const std::vector<std::unique_ptr<CompanyC>>& companies, DateFormat format) {
  std::vector<InsiderRow> rows;
  for (const auto& company : companies) {
    const InsiderC& insider = company->Insider;
    if (insider.sInsiderName == kNoInsiderName) continue;
    rows.push_back({insider.sInsiderName, company->sName, format(insider.InsiderTradeDate),
                    insider.enLastKind == kInsiderPurchase ? "purchased" : "sold", IntToText(insider.liLastVolume),
                    FloatToText(insider.dLastPrice), IntToText(insider.liRemaining)});
  }
  // Only the first cell is given; the other six become empty strings.
  if (rows.empty()) rows.push_back({"No insider info"});
  return rows;
}

TradingRow TradingRowOf(const CompanyC& company, TradingPeriod period) {
  const StockC& stock = company.Stock;
  const PeriodFigures f = FiguresOf(stock, period);
  // Uses the close of the chosen period, so one company can show a different ratio in each table.
  const std::optional<double> pe = company.CurFinInfo.PriceEarnings(f.close);
  return {FloatToText(stock.d52WkHigh),
          FloatToText(stock.d52WkLow),
          stock.sSymbol,
          FloatToText(f.high),
          FloatToText(f.low),
          FloatToText(f.close),
          IntToText(f.volume),
          pe ? FloatToText(*pe) : kNoValueText};
}

std::vector<std::string> ClosingLines(const StockC& stock) {
  std::vector<std::string> lines;
  lines.reserve(stock.DailyRecords.size());
  for (const TradeStatsC& day : stock.DailyRecords)
    lines.push_back(day.Date.ShortDateText() + "    " + FloatToText(day.dClose));
  return lines;
}

std::vector<std::string> DailyValueLines(const std::array<double, kDailyLevelCount>& days) {
  std::vector<std::string> lines;
  lines.reserve(days.size());
  for (double value : days) lines.push_back(FloatToText(value));
  return lines;
}
