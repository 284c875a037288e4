#pragma once
// The game's pseudo-random numbers: one 32-bit linear congruential state.
#include <cstdint>
#include <optional>

#include "core/host.h"

class GameRandom {
 public:
  std::uint32_t S = 0;

  // An integer from 0 to n - 1 (n from 1 to 65535).
  int Random(int n);
  // A fraction 0 <= f < 1 from the same step.
  double Fraction();
  // State from the time of day: bytes minutes, hours, hundredths, seconds,
  // lowest first. A reseed at the same time of day as the previous one leaves
  // the state alone, so that the many reseeds of one market step, which all
  // fall in the same hundredth, continue one sequence instead of repeating
  // the same draws.
  void Reseed(const ClockTime& now);

 private:
  void Step();

  // The seed the latest reseed took from the clock; none before the first.
  std::optional<std::uint32_t> lastSeed_;
};
