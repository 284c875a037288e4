#pragma once
// The game's pseudo-random numbers: one 32-bit linear congruential state.
#include <cstdint>

#include "core/host.h"

class GameRandom {
 public:
  std::uint32_t S = 0;

  // An integer from 0 to n - 1 (n from 1 to 65535).
  int Random(int n);
  // A fraction 0 <= f < 1 from the same step.
  double Fraction();
  // State from the time of day: bytes minutes, hours, hundredths, seconds,
  // lowest first.
  void Reseed(const ClockTime& now);

 private:
  void Step();
};
