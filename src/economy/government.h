#pragma once
// The government: the player's three income-tax rates, the budget balance,
// the national debt and the central bank's monetary policy.
#include <cstddef>
#include <cstdint>

#include "core/saved_fields.h"

struct GameContext;

inline constexpr std::size_t kGovernmentRecordSize = 49;

enum CentralBankPolicy : std::uint8_t { kPolicyTight = 0, kPolicyLoose = 1 };

class GovernmentC {
 public:
  double dTaxGrossInc = 15.0;  // percent a year
  double dTaxCapGain = 20.0;
  double dTaxDivInc = 10.0;
  double dBudBal = 12.5;  // year to date, billions
  double dPrevYrBudBal = 38.25;
  double dNatDebt = 275.0;
  std::uint8_t CentBkPolicy = kPolicyLoose;

  void MonthlyUpdate(GameContext& context);
  // Raises the tax rates (faster under a tight policy) and closes the
  // budget year.
  void YearlyUpdate(GameContext& context);

  // The month's tax on a gross monthly income; nothing on a negative amount.
  double IncomeTax(double amount) const;
  // The tax on a year's realized capital gains; nothing on a net loss.
  double CapitalGainsTax(double amount) const;

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("GovernmentC", SavedReal("dTaxGrossInc", &GovernmentC::dTaxGrossInc),
                      SavedReal("dTaxCapGain", &GovernmentC::dTaxCapGain),
                      SavedReal("dTaxDivInc", &GovernmentC::dTaxDivInc),
                      SavedReal("dBudBal", &GovernmentC::dBudBal),
                      SavedReal("dPrevYrBudBal", &GovernmentC::dPrevYrBudBal),
                      SavedReal("dNatDebt", &GovernmentC::dNatDebt),
                      SavedU8("CentBkPolicy", &GovernmentC::CentBkPolicy));
    // clang-format on
  }
};
static_assert(SavedRecordSize<GovernmentC>() == kGovernmentRecordSize);

// "Loose" or "Tight".
const char* PolicyText(std::uint8_t policy);
