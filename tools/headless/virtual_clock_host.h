#pragma once
// A host whose time of day is a virtual clock: it starts at a given time and
// runs on only when the tools move it, so that a game played on it draws the
// same numbers every time. Shared by `taviro-tool play` and `serve`.
#include <cstdint>
#include <functional>
#include <string>

#include "quiet_host.h"

class VirtualClockHost : public QuietHost {
 public:
  explicit VirtualClockHost(ClockTime start);

  // Moves the virtual clock to this many milliseconds after the start.
  void SetElapsedMs(std::int64_t ms) { elapsedMs_ = ms; }
  std::int64_t ElapsedMs() const { return elapsedMs_; }
  ClockTime TimeOfDay() override;

  // Runs when the first "Game Over!" box appears, while the ended game is
  // still in place.
  std::function<void()> onGameOver;

 protected:
  // To be called by a host for every information box it shows.
  void NoteInformation(const std::string& caption);

 private:
  std::int64_t startHundredths_;
  std::int64_t elapsedMs_ = 0;
  bool gameOverSeen_ = false;
};
