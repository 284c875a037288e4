/*
 * Each draw advances one 32-bit state, which reseeding from a new clock time replaces.
 */
#include "core/game_random.h"

void GameRandom::Step() { S = S * 134775813u + 1u; }

int GameRandom::Random(int n) {
  // Stepping comes first, so n below 1 still advances the sequence.
  Step();
  if (n < 1) return 0;
  // The product's high half scales S: 0x80000000 with n 6 gives 3.
  return static_cast<int>((static_cast<std::uint64_t>(S) * static_cast<std::uint64_t>(n)) >> 32);
}

double GameRandom::Fraction() {
  Step();
  return static_cast<double>(S) / 4294967296.0;
}

void GameRandom::Reseed(const ClockTime& now) {
  const auto byte = [](int v) { return static_cast<std::uint32_t>(v) & 0xFFu; };
  const std::uint32_t seed =
      byte(now.minutes) | (byte(now.hours) << 8) | (byte(now.hundredths) << 16) | (byte(now.seconds) << 24);
  if (lastSeed_ == seed) return;
  lastSeed_ = seed;
  S = seed;
}
