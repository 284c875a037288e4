/*
 * Turns game data into tables of text cells and writes them as CSV. CsvExportKinds is the central
 * list: a script's name is looked up there by CsvExportNamed, and the resulting CsvExport value
 * selects a table builder in ExportTable. The builders only read the game state and return a
 * complete CsvTable, which WriteCsvFile converts to text and stores. A new kind of export needs an
 * enumerator, an entry in the list and a case in ExportTable.
 */
#include "game/csv_export.h"

#include <algorithm>
#include <cstdint>

#include "core/date_format.h"
#include "core/file_io.h"
#include "core/number_text.h"
#include "game/game_state.h"
#include "game/trading_account.h"
#include "market/market_tables.h"
#include "market/statement_text.h"

namespace {

// Puts one leading cell before the first count cells of a row or header array. The count isn't
// checked against the source, which must hold at least that many cells.
std::vector<std::string> WithFirst(std::string first, const auto& cells, std::size_t count) {
  std::vector<std::string> row{std::move(first)};
  row.insert(row.end(), std::begin(cells), std::begin(cells) + static_cast<std::ptrdiff_t>(count));
  return row;
}

// Both grids go into one table, so the first column tells them apart and the rows share the header
// of the unfilled orders, the wider layout.
CsvTable AccountTable(const GameState& state) {
  CsvTable table;
  table.header = WithFirst("Grid", kAccountHeaders, kUnfilledColumnCount);
  const AccountStatement statement = BuildAccountStatement(state, IsoDate);
  // The one row of an empty grid says so and is no order or position. A
  // portfolio row leaves the last column empty.
  for (const AccountRow& row : statement.unfilled)
    if (row.bHasRecord) table.rows.push_back(WithFirst("Unfilled", row.cells, kUnfilledColumnCount));
  for (const AccountRow& row : statement.portfolio)
    if (row.bHasRecord) table.rows.push_back(WithFirst("Portfolio", row.cells, kUnfilledColumnCount));
  return table;
}

// The cells are matched to the header by position alone, so a new column must be added at the same
// place in both lists.
CsvTable HistoryTable(const GameState& state) {
  CsvTable table;
  table.header = {"Date",          "Net worth",       "Cash",         "Stock value", "Option value", "Loans",
                  "Capital gains", "Composite index", "Stock average"};
  for (const ProgressDay& d : state.History->Days)
    table.rows.push_back({IsoDate(d.date), FloatToText(d.netWorth), FloatToText(d.cash), FloatToText(d.stockValue),
                          FloatToText(d.optionValue), FloatToText(d.loans), FloatToText(d.capitalGains),
                          FloatToText(d.indexLevel), FloatToText(d.stockAverage)});
  return table;
}

// The period changes which figures TradingRowOf supplies; the columns stay the same, so the four
// trading exports share this builder.
CsvTable TradingTable(const GameState& state, TradingPeriod period) {
  CsvTable table;
  table.header = WithFirst("Company", kTradingHeaders, kTradingColumns);
  for (const auto& company : state.Companies)
    table.rows.push_back(WithFirst(company->sName, TradingRowOf(*company, period), kTradingColumns));
  return table;
}

CsvTable InsiderTable(const GameState& state) {
  CsvTable table;
  table.header.assign(std::begin(kInsiderHeaders), std::end(kInsiderHeaders));
  // An empty second cell marks the placeholder row, which is left out so that a table without
  // insider trades has just its header.
  for (const InsiderRow& row : InsiderRows(state.Companies, IsoDate))
    if (!row[1].empty()) table.rows.emplace_back(row.begin(), row.end());  // not "No insider info"
  return table;
}

// A ratio that can't be calculated is written as kNoValueText, which keeps it distinct from a true
// zero.
std::string OptionalText(const std::optional<double>& value) { return value ? FloatToText(*value) : kNoValueText; }

// Each line of the two statements side by side, then the ratios of each.
CsvTable StatementTable(const CompanyC& company) {
  CsvTable table;
  table.header = {"Item", "Last year", "Year before"};
  const StatementPage current = StatementPageOf(company.CurFinInfo);
  const StatementPage previous = StatementPageOf(company.PrevFinInfo);
  // The member pointers let one loop walk the three parts of both pages in the same order.
  for (auto part : {&StatementPage::balance, &StatementPage::income, &StatementPage::terms}) {
    const std::vector<StatementLine>& now = current.*part;
    const std::vector<StatementLine>& before = previous.*part;
    // Lines are paired by index and captioned from the current year, which relies on both pages
    // listing the same items in the same order. If one part is longer, its extra lines are
    // dropped: 12 against 10 gives 10 rows.
    for (std::size_t i = 0; i < now.size() && i < before.size(); ++i)
      table.rows.push_back({now[i].caption, FloatToText(now[i].number), FloatToText(before[i].number)});
  }
  const FinancialInfoC& a = company.CurFinInfo;
  const FinancialInfoC& b = company.PrevFinInfo;
  // Working capital is a plain difference and has a value for both years; the ratios below may
  // have none and go through OptionalText.
  table.rows.push_back({"Working capital:", FloatToText(a.WorkingCapital()), FloatToText(b.WorkingCapital())});
  table.rows.push_back(
      {"Working capital ratio:", OptionalText(a.WorkingCapitalRatio()), OptionalText(b.WorkingCapitalRatio())});
  table.rows.push_back(
      {"Book value per common share:", OptionalText(a.BookValuePerShare()), OptionalText(b.BookValuePerShare())});
  table.rows.push_back({"Debt:equity ratio:", OptionalText(a.DebtEquityRatio()), OptionalText(b.DebtEquityRatio())});
  table.rows.push_back({"Earnings per share:", OptionalText(a.EarningsPerShare()), OptionalText(b.EarningsPerShare())});
  return table;
}

// The 130 daily records, the newest first as the statement window lists them.
CsvTable PriceTable(const CompanyC& company) {
  CsvTable table;
  table.header = {"Date", "High", "Low", "Close", "Volume"};
  // Rows follow the stored order without filtering, so the table has one row for each element of
  // DailyRecords.
  for (const TradeStatsC& day : company.Stock.DailyRecords)
    table.rows.push_back({IsoDate(day.Date), FloatToText(day.dHigh), FloatToText(day.dLow), FloatToText(day.dClose),
                          IntToText(day.liVolume)});
  return table;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so references and pointers
// to its entries may be kept. The flag at the end of an entry tells callers that a company has to
// be chosen before ExportTable can fill the table.
const std::vector<CsvExportKind>& CsvExportKinds() {
  static const std::vector<CsvExportKind> kinds = {
      {CsvExport::Account, "account", "Trading account", false},
      {CsvExport::History, "history", "Net worth history", false},
      {CsvExport::Days, "days", "Day's trading", false},
      {CsvExport::Weeks, "weeks", "Week's trading", false},
      {CsvExport::Months, "months", "Month's trading", false},
      {CsvExport::Years, "years", "Year's trading", false},
      {CsvExport::Insiders, "insiders", "Insider trading", false},
      {CsvExport::Statement, "statement", "Corporate statement", true},
      {CsvExport::Prices, "prices", "130-day price history", true},
  };
  return kinds;
}

// The match is exact, including case: "account" is found, while "Account" or an empty name gives
// no value.
std::optional<CsvExport> CsvExportNamed(std::string_view name) {
  for (const CsvExportKind& kind : CsvExportKinds())
    if (name == kind.name) return kind.what;
  return std::nullopt;
}

// The search result is dereferenced without a test for the end, so an enumerator missing from the
// list would be undefined behaviour. The nine present ones each have an entry.
const CsvExportKind& KindOf(CsvExport what) {
  const auto& kinds = CsvExportKinds();
  return *std::find_if(kinds.begin(), kinds.end(), [what](const CsvExportKind& k) { return k.what == what; });
}

// A company's table asked for without a company comes back empty, without even a header, so
// callers should choose the company first. The pointer is borrowed for the call only.
CsvTable ExportTable(const GameState& state, CsvExport what, const CompanyC* company) {
  switch (what) {
    case CsvExport::Account: return AccountTable(state);
    case CsvExport::History: return HistoryTable(state);
    case CsvExport::Days: return TradingTable(state, TradingPeriod::Day);
    case CsvExport::Weeks: return TradingTable(state, TradingPeriod::Week);
    case CsvExport::Months: return TradingTable(state, TradingPeriod::Month);
    case CsvExport::Years: return TradingTable(state, TradingPeriod::Year);
    case CsvExport::Insiders: return InsiderTable(state);
    case CsvExport::Statement: return company ? StatementTable(*company) : CsvTable{};
    case CsvExport::Prices: break;
  }
  return company ? PriceTable(*company) : CsvTable{};
}

// The text is complete in memory before the file is touched. The result and the error text are
// those of WriteFileAtomically.
bool WriteCsvFile(const std::string& path, const CsvTable& table, std::string& error) {
  const std::string text = CsvText(table);
  return WriteFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()), error);
}
