/*
 * Moves the budget, the debt, the policy and the tax rates through the game's months and years,
 * and works out tax from the current rates. The month draws a new policy; the year reads whichever
 * policy stands at that moment to size the rate rise.
 */
#include "economy/government.h"

#include <algorithm>

#include "core/game_context.h"
#include "core/rounding.h"

namespace {

constexpr double kMaxTaxGrossInc = 35.0;
constexpr double kMaxTaxCapGain = 40.0;
constexpr double kMaxTaxDivInc = 30.0;

}  // namespace

void GovernmentC::MonthlyUpdate(GameContext& context) {
  context.Reseed();
  // Six months in a thousand the deficit grows by half as much.
  const double growth = context.Random(1000) > 5 ? 2.5 : 1.25;
  dBudBal += growth;
  dNatDebt += growth;

  context.Reseed();
  CentBkPolicy = context.Random(2) == 0 ? kPolicyTight : kPolicyLoose;
}

void GovernmentC::YearlyUpdate(GameContext& context) {
  context.Reseed();
  // The rates rise every year until they meet their caps: 34.5 under a tight policy becomes 35.0,
  // not 35.5.
  const double step = CentBkPolicy == kPolicyTight ? 1.0 : 0.5;
  dTaxGrossInc = std::min(dTaxGrossInc + step, kMaxTaxGrossInc);
  dTaxCapGain = std::min(dTaxCapGain + step, kMaxTaxCapGain);
  dTaxDivInc = std::min(dTaxDivInc + step, kMaxTaxDivInc);
  // Keep the closing balance before zeroing it. The national debt runs on across years.
  dPrevYrBudBal = dBudBal;
  dBudBal = 0.0;
}

double GovernmentC::IncomeTax(double amount) const {
  if (amount < 0) return 0.0;
  return RoundUpToTwentieth(amount * dTaxGrossInc / 100 / 12);
}

double GovernmentC::CapitalGainsTax(double amount) const {
  if (amount < 0) return 0.0;
  return RoundUpToTwentieth(amount * dTaxCapGain / 100);
}

const char* PolicyText(std::uint8_t policy) { return policy != kPolicyTight ? "Loose" : "Tight"; }
