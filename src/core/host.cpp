/*
 * Converts clock times to and from a count of hundredths since midnight, through which day
 * fractions pass both ways.
 */
#include "core/host.h"

#include <cmath>

long long ClockTime::Hundredths() const { return ((hours * 60LL + minutes) * 60 + seconds) * 100 + hundredths; }

double ClockTime::DayFraction() const {
  return static_cast<double>(Hundredths()) / static_cast<double>(kHundredthsPerDay);
}

ClockTime ClockTime::FromHundredths(long long total) {
  total %= kHundredthsPerDay;
  // The remainder keeps the sign of total: -1 becomes 8639999, or 23:59:59.99.
  if (total < 0) total += kHundredthsPerDay;
  ClockTime c;
  c.hundredths = static_cast<int>(total % 100);
  total /= 100;
  c.seconds = static_cast<int>(total % 60);
  total /= 60;
  c.minutes = static_cast<int>(total % 60);
  c.hours = static_cast<int>(total / 60);
  return c;
}

ClockTime ClockTime::FromDayFraction(double t) {
  if (!std::isfinite(t) || t < 0) t = 0;
  // The small addition keeps rounding error from flooring a whole count to the hundredth before.
  return FromHundredths(static_cast<long long>(std::floor(t * kHundredthsPerDay + 1e-6)));
}
