#include "core/rounding.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/number_text.h"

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

// Decimal digits below the point beyond which the value is below 1e-4, so
// under any step; 10 to this power still fits 64 bits.
constexpr int kMostFractionDigits = 18;

// The smallest multiple of 1/n not below the decimal D x 10^-f that the value
// reads as, worked out in whole numbers: ceil(D x n / 10^f) / n.
double RoundDecimalUpToStep(double x, int n) {
  if (!std::isfinite(x) || x == 0) return x;
  const DecimalDigits decimal = DecimalDigitsOf(x);
  const int fractionDigits = static_cast<int>(decimal.digits.size()) - 1 - decimal.exponent;
  if (fractionDigits <= 0) return x;  // a whole number
  if (fractionDigits > kMostFractionDigits) return decimal.negative ? 0.0 : 1.0 / n;
  std::uint64_t scale = 1;
  for (int i = 0; i < fractionDigits; ++i) scale *= 10;
  // At most 15 digits times a step count of 20: well inside 64 bits.
  const std::uint64_t steps = std::stoull(decimal.digits) * static_cast<std::uint64_t>(n);
  const std::uint64_t whole = steps / scale;
  if (decimal.negative) return whole == 0 ? 0.0 : -static_cast<double>(whole) / n;
  return static_cast<double>(whole + (steps % scale != 0 ? 1 : 0)) / n;
}

}  // namespace

double RoundUpToEighth(double x) { return RoundUpToStep(x, 8); }
double RoundUpToTwentieth(double x) { return RoundUpToStep(x, 20); }
double RoundTypedUpToEighth(double typed) { return RoundDecimalUpToStep(typed, 8); }
double RoundTypedUpToTwentieth(double typed) { return RoundDecimalUpToStep(typed, 20); }
