/*
 * Fills a grid with one trading row per company for the period chosen at construction. The base
 * form receives the caption, headers and column widths, then BuildGrid turns the companies into
 * rows for mode_. A double click goes the other way, from the symbol in the clicked row back to
 * the company and its corporate statement.
 */
#include "ui/research/trading_history_form.h"

#include <algorithm>

#include "game/notification_codes.h"
#include "ui/frame/text_convert.h"

namespace {
constexpr int kTradingHelp = 65;
constexpr int kMostRowsShown = 16;
}  // namespace

TTradingHistoryForm::TTradingHistoryForm(WindowServices& services, const Companies& companies, TradingPeriod mode)
    : TGridForm(services, CaptionOf(mode), kTradingHelp, kDayDoneCode, companies,
                {ToQtList(kTradingHeaders), {55, 55, 111, 57, 61, 61, 64, 64}, {0, 1, 3, 4, 5, 6, 7}}),
      mode_(mode) {
  // Needs mode_ and the companies, so it runs in the body, after the base and the members are set
  // up. Being called from the constructor, it reaches this class's own BuildGrid.
  BuildGrid();
  // No companies still give a height of one row, and 40 companies give 16.
  SetRowsShown(std::clamp(static_cast<int>(companies.size()), 1, kMostRowsShown));
}

QString TTradingHistoryForm::CaptionOf(TradingPeriod mode) {
  switch (mode) {
    case TradingPeriod::Day: return QStringLiteral("Day's Trading");
    case TradingPeriod::Week: return QStringLiteral("Week's Trading");
    case TradingPeriod::Month: return QStringLiteral("Month's Trading");
    case TradingPeriod::Year: break;
  }
  // Placed after the switch so that every path returns a caption.
  return QStringLiteral("Year's Trading");
}

QPoint TTradingHistoryForm::InitialPlace() { return QPoint(20, 20); }

void TTradingHistoryForm::BuildGrid() {
  std::vector<TradingRow> rows;
  rows.reserve(companies_.size());
  for (const auto& company : companies_) rows.push_back(TradingRowOf(*company, mode_));
  Fill(rows);
}

void TTradingHistoryForm::RowDoubleClicked(int row) {
  // The company is found by the symbol in the row and not by the row number, so the grid's order
  // need not match companies_. A symbol that matches no company opens nothing.
  const std::string symbol = FromQt(Cell(row, static_cast<int>(kTradingSymbolColumn)));
  if (CompanyC* company = CompanyWithSymbol(companies_, symbol)) services_.OpenCorporateStatement(*company);
}
