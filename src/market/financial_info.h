#pragma once
// A company's annual financial statement. Money figures are in thousands.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/saved_fields.h"

inline constexpr std::size_t kStatementLabelCount = 13;
inline constexpr std::size_t kStatementLabelCapacity = 31;
inline constexpr std::size_t kStatementRecordSize = 540;

class FinancialInfoC {
 public:
  // The default statement, with its derived figures computed.
  FinancialInfoC();

  // Line captions, "Current assets:" to "Net earnings:"; a company file may
  // carry others.
  std::array<std::string, kStatementLabelCount> sLabels;
  double dCurAssets = 20000;
  double dOtherAssets = 5000;
  double dFixedAssets = 25000;
  double dCurLiabs = 10000;
  double dOtherLiabs = 1000;
  double dLongTermDebt = 14000;
  double dEquity = 0;  // derived
  double dOpRevenues = 39553;
  double dNonOpRevenues = 500;
  double dOpExpenses = 32000;
  double dInterestExp = 0;             // derived
  double dIncomeTaxes = 0;             // derived
  double dNetEarnings = 0;             // derived
  double dDebtIntRate = 8.0;           // percent
  double dTaxRate = 40.0;              // percent
  std::int32_t liSharesOut = 1000000;  // a real count, not thousands

  // Equity, interest expenses, taxes on income and net earnings from the
  // base figures.
  void Recompute();
  // Grows or shrinks the base figures by an annual result class 0..4, each
  // rounded up to 0.05, then recomputes. Rates and shares stay.
  void ApplyResultClass(int resultClass);
  void CopyFrom(const FinancialInfoC& other);

  // Dollars per share; none when no shares are outstanding.
  std::optional<double> EarningsPerShare() const;
  // Price over earnings per share, rounded up to 0.05; none when the
  // earnings per share are 0 or unknown.
  std::optional<double> PriceEarnings(double price) const;
  double WorkingCapital() const;
  // None when the current liabilities are 0.
  std::optional<double> WorkingCapitalRatio() const;
  // Dollars per common share; none when no shares are outstanding.
  std::optional<double> BookValuePerShare() const;
  // None when the equity is 0.
  std::optional<double> DebtEquityRatio() const;

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("FinancialInfoC",
                      SavedText<kStatementLabelCapacity>("sLabels", &FinancialInfoC::sLabels),
                      SavedReal("dCurAssets", &FinancialInfoC::dCurAssets),
                      SavedReal("dOtherAssets", &FinancialInfoC::dOtherAssets),
                      SavedReal("dFixedAssets", &FinancialInfoC::dFixedAssets),
                      SavedReal("dCurLiabs", &FinancialInfoC::dCurLiabs),
                      SavedReal("dOtherLiabs", &FinancialInfoC::dOtherLiabs),
                      SavedReal("dLongTermDebt", &FinancialInfoC::dLongTermDebt),
                      SavedReal("dEquity", &FinancialInfoC::dEquity),
                      SavedReal("dOpRevenues", &FinancialInfoC::dOpRevenues),
                      SavedReal("dNonOpRevenues", &FinancialInfoC::dNonOpRevenues),
                      SavedReal("dOpExpenses", &FinancialInfoC::dOpExpenses),
                      SavedReal("dInterestExp", &FinancialInfoC::dInterestExp),
                      SavedReal("dIncomeTaxes", &FinancialInfoC::dIncomeTaxes),
                      SavedReal("dNetEarnings", &FinancialInfoC::dNetEarnings),
                      SavedReal("dDebtIntRate", &FinancialInfoC::dDebtIntRate),
                      SavedReal("dTaxRate", &FinancialInfoC::dTaxRate),
                      SavedI32("liSharesOut", &FinancialInfoC::liSharesOut));
    // clang-format on
  }
};
static_assert(SavedRecordSize<FinancialInfoC>() == kStatementRecordSize);

// The text windows show for a figure that has no value.
inline constexpr const char* kNoValueText = "N/A";

// The annual result class 0..4 from the company's news balance and the
// economy's trend of the year.
int AnnualResultClass(int newsBalance, bool growth, int trendMonths, int growthMonths, int declineMonths);
