#include "core/host.h"

#include <cmath>

namespace {
constexpr long long kHundredthsPerDay = 24LL * 60 * 60 * 100;
}

double ClockTime::DayFraction() const {
  const long long total = ((hours * 60LL + minutes) * 60 + seconds) * 100 + hundredths;
  return static_cast<double>(total) / static_cast<double>(kHundredthsPerDay);
}

ClockTime ClockTime::FromDayFraction(double t) {
  if (!std::isfinite(t) || t < 0) t = 0;
  long long total = static_cast<long long>(std::floor(t * kHundredthsPerDay + 1e-6));
  total %= kHundredthsPerDay;
  ClockTime c;
  c.hundredths = static_cast<int>(total % 100);
  total /= 100;
  c.seconds = static_cast<int>(total % 60);
  total /= 60;
  c.minutes = static_cast<int>(total % 60);
  c.hours = static_cast<int>(total / 60);
  return c;
}
