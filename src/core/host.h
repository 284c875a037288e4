#pragma once
// Everything the engine shows or asks goes through this interface: the main
// window implements it, tests use a recording fake.
#include <string>

#include "core/game_event.h"

// The time of day as the platform clock gives it, to the hundredth of a second.
struct ClockTime {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;

  static constexpr long long kHundredthsPerDay = 24LL * 60 * 60 * 100;

  // Hundredths of a second since midnight.
  long long Hundredths() const;
  // Fraction of a day, 0 <= t < 1.
  double DayFraction() const;
  // The clock time a count of hundredths since midnight shows, wrapping
  // after a whole day.
  static ClockTime FromHundredths(long long hundredths);
  // The clock time of a day fraction, to the hundredth below it.
  static ClockTime FromDayFraction(double t);
};

class TradeRecordC;

enum class StatusColour { Black, Red, Yellow, Blue };

class HostInterface {
 public:
  virtual ~HostInterface() = default;

  // Status line; every change is painted at once.
  virtual void SetStatusText(const std::string& text) = 0;
  virtual void SetStatusColour(StatusColour colour) = 0;
  // One progress mark on the status line during a long set-up pass.
  virtual void AddProgressMark() = 0;
  // A short pause that lets the screen show the progress.
  virtual void ShortPause() = 0;

  virtual void SetDateBar(const std::string& text) = 0;
  virtual void SetTickerBar(const std::string& text) = 0;
  virtual void SetNewsBar(const std::string& text) = 0;
  // Width of the ticker bar in pixels; the ticker text restarts when it
  // grows past width / 8 characters.
  virtual int TickerBarWidth() = 0;

  virtual void ShowInformation(const std::string& text, const std::string& caption) = 0;
  virtual void ShowError(const std::string& text) = 0;
  // A Yes/No question; true for Yes.
  virtual bool Confirm(const std::string& question) = 0;

  virtual void Beep() = 0;
  virtual void PlayTune(int tune) = 0;

  virtual void BroadcastToWindows(int code) = 0;
  virtual void AddCommentary(const std::string& text) = 0;

  virtual ClockTime TimeOfDay() = 0;

  // Opens a confirmation mail for a trade record; every text of the mail is
  // taken now, the record may be gone after the day step. A host without
  // mail windows has nothing to show.
  virtual void ShowConfirmationMail(const TradeRecordC& /*record*/) {}

  // What the ended game came to (the player's return against the market's),
  // told after the game-over messages and before the game is replaced. A
  // host with no player to tell has nothing to show.
  virtual void ShowGameResult(const std::string& /*text*/) {}

  // Something the day step did; a host that keeps no record of it ignores it.
  virtual void ReportEvent(const GameEvent& /*event*/) {}
};
