/*
 * Keeps the clock arithmetic behind the auto-save prompt. RecordDayStep has to run before
 * AutoSaveCheck, which measures from the last prompt to the latest recorded step.
 */
#include "game/game_prefs.h"

#include "core/host.h"
#include "core/timer.h"

double AutoSaveThreshold(std::uint8_t interval) {
  switch (interval) {
    case kAutoSave15Minutes: return 900000;
    case kAutoSave30Minutes: return 1800000;
    case kAutoSaveHour: return 3600000;
    default: return 0;
  }
}

void GamePrefsC::RecordDayStep(double timeOfDay) {
  if (timeOfDay < dDayStepTime) ++liMidnightsSinceAutoSave;
  dDayStepTime = timeOfDay;
}

bool AutoSaveCheck(GamePrefsC& prefs) {
  // Times are fractions of a day: a prompt at 0.99 and a step at 0.01 after one midnight give 1 +
  // 0.01 - 0.99 = 0.02 day.
  prefs.dSinceAutoSave = prefs.liMidnightsSinceAutoSave * kClockUnitsPerDay + prefs.dDayStepTime * kClockUnitsPerDay -
                         prefs.dAutoSaveTime * kClockUnitsPerDay;
  const double threshold = AutoSaveThreshold(prefs.enAutoSave);
  // A threshold of 0 means no prompt; without this test every check would prompt.
  if (threshold == 0 || prefs.dSinceAutoSave < threshold) return false;
  // The interval restarts here, before the player has answered.
  prefs.dAutoSaveTime = prefs.dDayStepTime;
  prefs.liMidnightsSinceAutoSave = 0;
  return true;
}

bool AskAutoSave(HostInterface& host) {
  if (!host.Confirm("Auto-save feature enabled. Do you\nwant to save the current game?")) return false;
  host.SetStatusText("Auto-save feature enabled");
  return true;
}
