#pragma once
// The government: the player's three income-tax rates, the budget balance,
// the national debt and the central bank's monetary policy.
#include <cstddef>
#include <cstdint>

struct GameContext;
class BinaryReader;
class BinaryWriter;

inline constexpr std::size_t kGovernmentRecordSize = 49;

enum CentralBankPolicy : std::uint8_t { kPolicyTight = 0, kPolicyLoose = 1 };

class GovernmentC {
 public:
  double dTaxGrossInc = 15.0;  // percent a year
  double dTaxCapGain = 20.0;
  double dTaxDivInc = 10.0;
  double dBudBal = 12.5;       // year to date, billions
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

  void Load(BinaryReader& in);
  void Save(BinaryWriter& out) const;
};

// "Loose" or "Tight".
const char* PolicyText(std::uint8_t policy);
