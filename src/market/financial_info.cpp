/*
 * Derives a company's equity, interest, taxes, net earnings and ratios from the base figures of
 * its statement. A yearly result class scales the base figures, and Recompute then brings the
 * derived ones back in line; code that sets a base figure directly has to call it as well. Ratios
 * have no value where their divisor is zero.
 */
#include "market/financial_info.h"

#include "core/rounding.h"

namespace {

const std::array<std::string, kStatementLabelCount> kDefaultLabels = {
    "Current assets:",    "Other assets:",         "Fixed assets:",       "Current liabilities:", "Other liabilities:",
    "Long-term debt:",    "Shareholder's equity:", "Operating revenues:", "Non-op revenues:",     "Operating expenses:",
    "Interest expenses:", "Taxes on income:",      "Net earnings:"};

// Multipliers for one result class. From class 2 up, revenues and expenses share a factor, so the
// amounts grow but the margin before interest stays about the same.
struct ResultFactors {
  double assets;
  double liabilities;
  double revenues;
  double expenses;
};

// Indexed by result class 0..4.
constexpr ResultFactors kResultFactors[] = {{0.9, 1.1, 0.9, 1.1},
                                            {0.95, 1.05, 0.95, 1.05},
                                            {1.1, 1.05, 1.1, 1.1},
                                            {1.15, 1.1, 1.15, 1.15},
                                            {1.2, 1.1, 1.2, 1.2}};

void Grow(double& figure, double factor) { figure = RoundUpToTwentieth(figure * factor); }

}  // namespace

FinancialInfoC::FinancialInfoC() : sLabels(kDefaultLabels) { Recompute(); }

void FinancialInfoC::Recompute() {
  dEquity = dCurAssets + dOtherAssets + dFixedAssets - dCurLiabs - dOtherLiabs - dLongTermDebt;
  // About a third of the current liabilities bears interest. The default figures give (3330 +
  // 14000) * 8 / 100 = 1386.4.
  dInterestExp = RoundUpToTwentieth((0.333 * dCurLiabs + dLongTermDebt) * dDebtIntRate / 100);
  // Interest has to be set before this, as taxes are taken on what is left after it.
  dIncomeTaxes = RoundUpToTwentieth((dOpRevenues + dNonOpRevenues - dOpExpenses - dInterestExp) * dTaxRate / 100);
  dNetEarnings = dOpRevenues + dNonOpRevenues - dOpExpenses - dInterestExp - dIncomeTaxes;
}

void FinancialInfoC::ApplyResultClass(int resultClass) {
  // A class outside 0..4 takes the nearest end, which keeps the index inside the factor table.
  if (resultClass < 0) resultClass = 0;
  if (resultClass > 4) resultClass = 4;
  const ResultFactors& f = kResultFactors[resultClass];
  Grow(dCurAssets, f.assets);
  Grow(dOtherAssets, f.assets);
  Grow(dFixedAssets, f.assets);
  Grow(dCurLiabs, f.liabilities);
  Grow(dOtherLiabs, f.liabilities);
  Grow(dLongTermDebt, f.liabilities);
  Grow(dOpRevenues, f.revenues);
  Grow(dNonOpRevenues, f.revenues);
  Grow(dOpExpenses, f.expenses);
  Recompute();
}

void FinancialInfoC::CopyFrom(const FinancialInfoC& other) { *this = other; }

std::optional<double> FinancialInfoC::EarningsPerShare() const {
  if (liSharesOut == 0) return std::nullopt;
  // Earnings are in thousands but shares are a real count: 4000 over 1000000 shares is 4.00 a
  // share.
  return dNetEarnings * 1000 / liSharesOut;
}

std::optional<double> FinancialInfoC::PriceEarnings(double price) const {
  const std::optional<double> eps = EarningsPerShare();
  if (!eps || *eps == 0.0) return std::nullopt;
  return RoundUpToTwentieth(price / *eps);
}

double FinancialInfoC::WorkingCapital() const { return dCurAssets - dCurLiabs; }

std::optional<double> FinancialInfoC::WorkingCapitalRatio() const {
  if (dCurLiabs == 0.0) return std::nullopt;
  return dCurAssets / dCurLiabs;
}

std::optional<double> FinancialInfoC::BookValuePerShare() const {
  if (liSharesOut == 0) return std::nullopt;
  return dEquity * 1000 / liSharesOut;
}

std::optional<double> FinancialInfoC::DebtEquityRatio() const {
  if (dEquity == 0.0) return std::nullopt;
  return dLongTermDebt / dEquity;
}

// A news balance of 6 or more, or -6 or less, decides alone. Between them the economy can add one
// class: a balance of 3 gives 3 in a growing economy with at least as many growth as decline
// months, otherwise 2. A negative balance also needs a trend of more than 3 months to get 2
// instead of 1.
int AnnualResultClass(int newsBalance, bool growth, int trendMonths, int growthMonths, int declineMonths) {
  if (newsBalance >= 6) return 4;
  if (newsBalance <= -6) return 0;
  if (newsBalance >= 0) return growth && growthMonths >= declineMonths ? 3 : 2;
  return growth && trendMonths > 3 && growthMonths >= declineMonths ? 2 : 1;
}
