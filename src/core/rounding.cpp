#include "core/rounding.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/number_text.h"

namespace {

// The rungs k/n for k = 0..n, divided once at compile time: the day step
// rounds every waiting order's price, and a division per rung tried is slow.
template <int N>
constexpr std::array<double, N + 1> kRungs = [] {
  std::array<double, N + 1> rungs{};
  for (int k = 0; k <= N; ++k) rungs[static_cast<std::size_t>(k)] = static_cast<double>(k) / N;
  return rungs;
}();

// Integer part plus the first rung of the ladder 1/n, 2/n, ..., n/n that is not
// below the fraction; for negative fractions the ladder runs -(n-1)/n .. 0.
// The rungs rise, so the rung is found by counting those the fraction passes,
// without a branch on each (prices land on any rung, and the branches missed).
template <int N>
double RoundUpToStep(double x) {
  if (!std::isfinite(x)) return x;
  const double whole = std::trunc(x);
  const double fraction = x - whole;
  if (fraction == 0) return x;
  const auto& rungs = kRungs<N>;
  if (fraction > 0) {
    // The first k of 1..n with rungs[k] >= fraction: n at the latest, as
    // rungs[n] is 1 and the fraction below it.
    std::size_t k = 1;
    for (std::size_t i = 1; i < N; ++i) k += rungs[i] < fraction ? 1 : 0;
    return whole + rungs[k];
  }
  // The last k of n - 1 .. 0 with -rungs[k] >= fraction: 0 at the latest.
  std::size_t k = 0;
  for (std::size_t i = 1; i < N; ++i) k += -rungs[i] >= fraction ? 1 : 0;
  return whole - rungs[k];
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

double RoundUpToEighth(double x) { return RoundUpToStep<8>(x); }
double RoundUpToTwentieth(double x) { return RoundUpToStep<20>(x); }
double RoundTypedUpToEighth(double typed) { return RoundDecimalUpToStep(typed, 8); }
double RoundTypedUpToTwentieth(double typed) { return RoundDecimalUpToStep(typed, 20); }
