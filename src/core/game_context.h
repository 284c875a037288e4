#pragma once
// What lives for the whole program run, outside any one game: the host, the
// random generator and the weekly market mood. Both survive New and Open.
#include <string>

#include "core/game_random.h"
#include "core/host.h"

// What the ticker and news bars show with no game open.
inline constexpr const char* kTickerBarStartText = "Ticker bar";
inline constexpr const char* kNewsBarStartText = "News bar";

struct GameContext {
  explicit GameContext(HostInterface& h) : host(h) {}

  HostInterface& host;
  GameRandom random;
  bool MarketMood = true;
  // True while a day step runs; a message box inside it lets timer events in,
  // and those must not act on the game until the step has ended.
  bool DayStepRunning = false;
  // What the ticker bar shows; each ticker event appends to it.
  std::string TickerBarText = kTickerBarStartText;

  void Reseed() { random.Reseed(host.TimeOfDay()); }
  int Random(int n) { return random.Random(n); }
};
