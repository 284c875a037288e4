#include "core/rounding.h"

#include <cmath>

namespace {

// Integer part plus the first rung of the ladder 1/n, 2/n, ..., n/n that is not
// below the fraction; for negative fractions the ladder runs -(n-1)/n .. 0.
double RoundUpToStep(double x, int n) {
  if (!std::isfinite(x)) return x;
  const double whole = std::trunc(x);
  const double fraction = x - whole;
  if (fraction == 0) return x;
  if (fraction > 0) {
    for (int k = 1; k <= n; ++k) {
      const double rung = static_cast<double>(k) / n;
      if (rung >= fraction) return whole + rung;
    }
    return whole + 1;
  }
  for (int k = n - 1; k >= 0; --k) {
    const double rung = -static_cast<double>(k) / n;
    if (rung >= fraction) return whole + rung;
  }
  return whole;
}

}  // namespace

double RoundUpToEighth(double x) { return RoundUpToStep(x, 8); }
double RoundUpToTwentieth(double x) { return RoundUpToStep(x, 20); }
