#pragma once
// What the corporate statement window shows of a company: the overview memo,
// the two statement pages with their totals, and the ratios message.
#include <string>
#include <vector>

#include "market/company.h"
#include "market/financial_info.h"

struct StatementLine {
  std::string caption;
  std::string value;    // as the window shows it
  bool total = false;   // a sum of the lines above it
  double number = 0.0;  // the figure as the game holds it
};

// One statement page, its derived figures recomputed first (the company's own
// statement is left as it is).
struct StatementPage {
  // The three assets and their total, the three liabilities and their total,
  // the equity.
  std::vector<StatementLine> balance;
  // The two revenues and their total, the three expenses and their total,
  // the net earnings.
  std::vector<StatementLine> income;
  // Shares outstanding, debt interest rate and tax rate.
  std::vector<StatementLine> terms;
};

StatementPage StatementPageOf(const FinancialInfoC& statement);

// The lines of the ratios message: the company's name, the title, the
// working capital, then three ratios with three decimals ("N/A" for a zero
// divisor).
std::vector<std::string> RatioLines(const std::string& companyName, const std::string& title,
                                    const FinancialInfoC& statement);

// The overview memo, line by line: description, flags, ticker and industry.
std::vector<std::string> OverviewLines(const CompanyC& company);
