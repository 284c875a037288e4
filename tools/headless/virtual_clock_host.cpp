#include "virtual_clock_host.h"

#include "game/game_over.h"

VirtualClockHost::VirtualClockHost(ClockTime start) : startHundredths_(start.Hundredths()) {}

ClockTime VirtualClockHost::TimeOfDay() {
  // Counted in whole hundredths, so that the clock never drifts.
  return ClockTime::FromHundredths(startHundredths_ + elapsedMs_ / 10);
}

void VirtualClockHost::NoteInformation(const std::string& caption) {
  if (caption != kGameOverCaption || gameOverSeen_) return;
  gameOverSeen_ = true;
  if (onGameOver) onGameOver();
}
