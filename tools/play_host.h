#pragma once
// The host of `taviro-tool play`: a virtual clock instead of the platform's,
// every message printed as a line, every question answered No; the bars and
// sounds stay as quiet as the other tools'.
#include <cstdint>
#include <functional>
#include <iosfwd>

#include "quiet_host.h"

class PlayHost : public QuietHost {
 public:
  PlayHost(std::ostream& out, ClockTime start);

  // Moves the virtual clock to this many milliseconds after the start.
  void SetElapsedMs(std::int64_t ms) { elapsedMs_ = ms; }
  // Runs when the first "Game Over!" box appears, while the ended game is
  // still in place.
  std::function<void()> onGameOver;

  void ShowInformation(const std::string& text, const std::string& caption) override;
  void ShowError(const std::string& text) override;
  bool Confirm(const std::string& question) override;
  // The main window's own code, the auto-save prompt, is answered here.
  void BroadcastToWindows(int code) override;
  ClockTime TimeOfDay() override;

 private:
  std::ostream& out_;
  std::int64_t startHundredths_;
  std::int64_t elapsedMs_ = 0;
  bool gameOverSeen_ = false;
};
