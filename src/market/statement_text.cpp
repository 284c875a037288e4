/*
 * Builds the texts of the statement window from a company's data. The statement pages and the
 * ratios both start from a recomputed copy, so their derived figures agree with the inputs even if
 * the stored ones are out of date. Small helpers pair each caption with its formatted value and
 * the raw number. The overview memo reads the company directly and needs no recomputation.
 */
#include "market/statement_text.h"

#include <optional>

#include "core/number_text.h"

namespace {
constexpr int kRatioDecimals = 3;
const std::string kBlankLine = " ";

// Works on a copy because Recompute changes the object it is called on, and the caller's statement
// is const.
FinancialInfoC Recomputed(const FinancialInfoC& statement) {
  FinancialInfoC copy = statement;
  copy.Recompute();
  return copy;
}

StatementLine Figure(const std::string& caption, double value) { return {caption, FloatToText(value), false, value}; }

// A figure the statement works out by summing others (the equity, the net
// earnings), shown without the binary residue of the sum.
StatementLine Summed(const std::string& caption, double value) {
  return {caption, DisplayNumberText(value), false, value};
}

StatementLine Total(const std::string& caption, double value) {
  return {caption, DisplayNumberText(value), true, value};
}

// An empty optional stands for a ratio that can't be worked out and becomes the no-value text.
std::string RatioText(std::optional<double> ratio) { return ratio ? FixedText(*ratio, kRatioDecimals) : kNoValueText; }

// "<name> IS included in ..." or "<name> is NOT included in ...".
std::string FlagLine(const std::string& name, bool flag, const std::string& yes, const std::string& no) {
  // Nothing is put between the parts, so both endings must bring their own leading space.
  return name + (flag ? yes : no);
}
}  // namespace

StatementPage StatementPageOf(const FinancialInfoC& original) {
  const FinancialInfoC s = Recomputed(original);
  const auto& label = s.sLabels;
  StatementPage page;
  // Captions come from the statement's own labels by fixed position: 0 to 6 here, 7 to 12 on the
  // income page. Only the totals have captions written in the code, so a change in the order of
  // the labels must be matched here.
  page.balance = {
      Figure(label[0], s.dCurAssets),    Figure(label[1], s.dOtherAssets),
      Figure(label[2], s.dFixedAssets),  Total("Total assets:", s.dCurAssets + s.dOtherAssets + s.dFixedAssets),
      Figure(label[3], s.dCurLiabs),     Figure(label[4], s.dOtherLiabs),
      Figure(label[5], s.dLongTermDebt), Total("Total liabilities:", s.dCurLiabs + s.dOtherLiabs + s.dLongTermDebt),
      Summed(label[6], s.dEquity),
  };
  page.income = {
      Figure(label[7], s.dOpRevenues),
      Figure(label[8], s.dNonOpRevenues),
      Total("Total revenues:", s.dOpRevenues + s.dNonOpRevenues),
      Figure(label[9], s.dOpExpenses),
      Figure(label[10], s.dInterestExp),
      Figure(label[11], s.dIncomeTaxes),
      Total("Total expenses:", s.dOpExpenses + s.dInterestExp + s.dIncomeTaxes),
      Summed(label[12], s.dNetEarnings),
  };
  page.terms = {
      {"Shares outstanding:", IntToText(s.liSharesOut), false, static_cast<double>(s.liSharesOut)},
      Figure("Debt interest rate%", s.dDebtIntRate),
      Figure("Tax rate %", s.dTaxRate),
  };
  return page;
}

std::vector<std::string> RatioLines(const std::string& companyName, const std::string& title,
                                    const FinancialInfoC& original) {
  const FinancialInfoC s = Recomputed(original);
  // Working capital is an amount and is shown as a display number; the other three are quotients
  // and go through RatioText.
  return {companyName,
          title,
          "Working capital: " + DisplayNumberText(s.WorkingCapital()),
          "Working capital ratio: " + RatioText(s.WorkingCapitalRatio()),
          "Book value per common share: $ " + RatioText(s.BookValuePerShare()),
          "Debt:equity ratio: " + RatioText(s.DebtEquityRatio())};
}

// Gives nine lines, or eleven for a defunct company, whose notice and blank line push the later
// ones down by two; a reader shouldn't rely on fixed line positions.
std::vector<std::string> OverviewLines(const CompanyC& company) {
  const std::string& name = company.sName;
  std::vector<std::string> lines{company.sDescription, kBlankLine};
  if (company.ffIsDefunct) {
    lines.push_back("This company is defunct and inactive!");
    lines.push_back(kBlankLine);
  }
  lines.push_back("Ticker symbol: " + company.Stock.sSymbol);
  lines.push_back("Categorized in industry: " + CompanyC::IndustryName(company.enIndustry));
  lines.push_back(kBlankLine);
  lines.push_back(FlagLine(name, company.ffInAvergae, " IS included in Taviro Stock Average calculations",
                           " is NOT included in Taviro Stock Average calculations"));
  lines.push_back(FlagLine(name, company.ffInIndex, " IS included in Taviro Composite Index calculations",
                           " is NOT included in Taviro Composite Index calculations"));
  lines.push_back(FlagLine(name, company.ffPaysDividend, " does pay a dividend", " does NOT pay a dividend"));
  lines.push_back(
      FlagLine(name, company.ffTradesStockOptions, " does trade stock options", " does NOT trade stock options"));
  return lines;
}
