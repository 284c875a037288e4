#pragma once
// What lives for the whole program run, outside any one game: the host, the
// random generator and the weekly market mood. Both survive New and Open.
#include "core/game_random.h"
#include "core/host.h"

struct GameContext {
  explicit GameContext(HostInterface& h) : host(h) {}

  HostInterface& host;
  GameRandom random;
  bool MarketMood = true;

  void Reseed() { random.Reseed(host.TimeOfDay()); }
  int Random(int n) { return random.Random(n); }
};
