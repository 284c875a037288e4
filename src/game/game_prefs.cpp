/*
 * Stores the preferences and decides when an auto-save prompt is due. Day steps record the time of
 * day and count midnights, and the check turns both into time elapsed since the last prompt.
 */
#include "game/game_prefs.h"

#include "core/binary_io.h"
#include "core/host.h"
#include "core/timer.h"

// Must read in the order Save writes, or later fields shift.
void GamePrefsC::Load(BinaryReader& in) {
  dDayStepTime = in.F64();
  dAutoSaveTime = in.F64();
  dSinceAutoSave = in.F64();
  enAutoSave = in.U8();
  bSoundEffects = in.U8();
  bVisualEffects = in.U8();
}

void GamePrefsC::Save(BinaryWriter& out) const {
  out.F64(dDayStepTime);
  out.F64(dAutoSaveTime);
  out.F64(dSinceAutoSave);
  out.U8(enAutoSave);
  out.U8(bSoundEffects);
  out.U8(bVisualEffects);
}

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
  // Times are fractions of a day. With the last prompt at 0.99 and a step at 0.01 after one
  // midnight, 1 + 0.01 - 0.99 gives 0.02 of a day.
  prefs.dSinceAutoSave = prefs.liMidnightsSinceAutoSave * kClockUnitsPerDay +
                         prefs.dDayStepTime * kClockUnitsPerDay - prefs.dAutoSaveTime * kClockUnitsPerDay;
  const double threshold = AutoSaveThreshold(prefs.enAutoSave);
  // Without the zero test, "never" would prompt at once.
  if (threshold == 0 || prefs.dSinceAutoSave < threshold) return false;
  prefs.dAutoSaveTime = prefs.dDayStepTime;
  prefs.liMidnightsSinceAutoSave = 0;
  return true;
}

bool AskAutoSave(HostInterface& host) {
  if (!host.Confirm("Auto-save feature enabled. Do you\nwant to save the current game?"))
    return false;
  host.SetStatusText("Auto-save feature enabled");
  return true;
}
