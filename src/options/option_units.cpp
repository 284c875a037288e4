/*
 * Converts contracts to units, amounts to unit prices and real numbers to whole ones, clamping the
 * whole-number results.
 */
#include "options/option_units.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::int32_t OptionUnits(std::int64_t contracts, std::int64_t multiplier) {
  const std::int64_t units = contracts * multiplier;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // The limits are symmetric, so a result can be negated without overflow.
  return static_cast<std::int32_t>(std::clamp(units, -kMax, kMax));
}

double UnitPrice(double amount, std::int64_t units) { return units == 0 ? 0.0 : amount / static_cast<double>(units); }

std::int32_t Nearest(double x) {
  // Clamping would let a NaN through, and casting one to an integer is undefined.
  if (std::isnan(x)) return 0;
  // nearbyint rounds halves to even under the default rounding mode.
  const double rounded = std::nearbyint(x);
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(std::clamp(rounded, -kMax, kMax));
}
