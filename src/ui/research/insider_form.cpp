/*
 * Fills the base class's grid with the rows InsiderRows makes from the companies, at opening and
 * on the refresh code.
 */
#include "ui/research/insider_form.h"

#include "market/market_tables.h"
#include "ui/frame/text_convert.h"

namespace {
constexpr int kInsiderHelp = 70;
constexpr int kCompanyColumn = 1;
constexpr int kRowsShown = 12;
}  // namespace

TInsiderForm::TInsiderForm(WindowServices& services, const Companies& companies)
    : TGridForm(services, kInsiderCaption, kInsiderHelp, kInsiderRefreshCode, companies,
                {ToQtList(kInsiderHeaders), {151, 144, 63, 84, 82, 64, 75}, {4, 5, 6}}) {
  BuildGrid();
  SetRowsShown(kRowsShown);
}

QPoint TInsiderForm::InitialPlace() { return QPoint(30, 30); }

void TInsiderForm::BuildGrid() { Fill(InsiderRows(companies_)); }

void TInsiderForm::RowDoubleClicked(int row) {
  // The row is traced back to its company by the name in column 1; a name without a match opens
  // nothing.
  if (CompanyC* company = CompanyNamed(companies_, FromQt(Cell(row, kCompanyColumn))))
    services_.OpenCorporateStatement(*company);
}
