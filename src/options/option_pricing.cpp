/*
 * Computes premiums purely from the arguments and keeps no state, so calls can come in any order.
 */
#include "options/option_pricing.h"

#include <algorithm>

#include "core/rounding.h"

namespace {

double HoldWithin(double value, double low, double high) {
  if (high < value) return high;
  if (low > value) return low;
  return value;
}

}  // namespace

double PremiumFillPrice(double lastPremium, double orderPremium) {
  // With a last premium of 6, an order at 7 fills at 6.125; a last premium of exactly 5 still
  // takes the narrower band below.
  if (lastPremium > 5.0) return HoldWithin(orderPremium, lastPremium - 0.25, lastPremium + 0.125);
  const double p = HoldWithin(orderPremium, lastPremium - 0.10, lastPremium + 0.05);
  return p < 0.0 ? 0.05 : p;
}

double ClosingPriceNearLastDay(bool isPut, double underlyingPrice, double strike) {
  const double inTheMoney = isPut ? strike - underlyingPrice : underlyingPrice - strike;
  return std::max(inTheMoney, 0.0);
}

double SimulatedOpeningPremium(bool isPut, double strike, double price, double unitsPerPoint) {
  const bool inTheMoney = isPut ? strike > price : strike < price;
  double premium = 1.0;
  // A call struck at 20 on a stock at 25.2 gives 5.2 + 0.5 = 5.7, which rounds up to 5.75. A
  // strike equal to the price is not in the money and stays at 1.0.
  if (inTheMoney) premium = (isPut ? strike - price : price - strike) / unitsPerPoint + 0.5;
  return premium > 5.0 ? RoundUpToEighth(premium) : RoundUpToTwentieth(premium);
}
