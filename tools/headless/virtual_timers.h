#pragma once
// The main window's three timers on a virtual clock: the day timer every
// 5000 ms, the news timer every 3000 ms and the ticker timer at the game's
// ticker speed, each firing at its next due time. Timers due at the same
// moment fire in this order: day, news, ticker. Nothing happens between two
// firings, so a game stepped through them is the same however its steps are
// grouped.
#include <cstdint>

class GameSession;
class VirtualClockHost;

// The ticker timer's interval before its first tick, as in the main window.
inline constexpr int kFirstTickerIntervalMs = 500;

enum class GameTimer : std::uint8_t { Day, News, Ticker };

// What one firing did.
struct TimerFiring {
  GameTimer timer = GameTimer::Day;
  bool dayStarted = false;  // a day tick that started a game day and left the game open
  bool monthEnded = false;  // that day passed a month's end
  bool gameEnded = false;   // the game-over check ended the game
};

class VirtualTimers {
 public:
  VirtualTimers(GameSession& session, VirtualClockHost& host);

  // Milliseconds after the clock's start at which the next timer fires.
  std::int64_t NextDueMs() const;
  // Moves the clock to the next due time and fires the first timer due there.
  TimerFiring FireNext();

 private:
  TimerFiring FireDay();

  GameSession& session_;
  VirtualClockHost& host_;
  std::int64_t nextDay_;
  std::int64_t nextNews_;
  std::int64_t tickerInterval_ = kFirstTickerIntervalMs;
  std::int64_t nextTicker_;
};
