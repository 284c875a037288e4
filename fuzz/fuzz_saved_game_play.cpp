// Any bytes as a saved game, and a game it accepts played for a few days:
// news, ticker and day ticks on whatever values the file held.
#include "game/day_cycle.h"
#include "game/game_session.h"
#include "game/saved_game.h"
#include "headless/quiet_host.h"
#include "memory_file.h"

namespace {
constexpr int kDaysPlayed = 3;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static MemoryFile file;
  file.Fill(data, size);
  QuietHost host;
  GameSession session(host);
  std::string error;
  if (!LoadGame(session, file.Path(), error)) return 0;
  for (int day = 0; day < kDaysPlayed && session.GameIsOpen(); ++day) {
    NewsTimerTimer(session);
    TickerTimerTimer(session);
    if (!AdvanceOneDay(session) || !DailyStep(session)) break;
  }
  return 0;
}
