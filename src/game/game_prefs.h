#pragma once
// The game's own preferences: auto-save interval, sound and visual effects,
// and the bookkeeping of the auto-save prompt.
#include <cstdint>

#include "core/saved_fields.h"

class HostInterface;

enum AutoSaveInterval : std::uint8_t {
  kAutoSave15Minutes = 0,
  kAutoSave30Minutes = 1,
  kAutoSaveHour = 2,
  kAutoSaveNever = 3,
};

// The auto-save prompt is addressed to the main window: the day cycle hands
// this code to the host through BroadcastToWindows, the main window answers
// it itself with AskAutoSave (and its Save command on Yes); child windows
// ignore it.
inline constexpr int kAutoSavePromptCode = 111;

class GamePrefsC {
 public:
  double dDayStepTime = 0;
  double dAutoSaveTime = 0;
  double dSinceAutoSave = 0;
  std::uint8_t enAutoSave = kAutoSave15Minutes;
  std::uint8_t bSoundEffects = 1;
  std::uint8_t bVisualEffects = 1;
  // Midnights passed since the latest auto-save prompt, counted by the day
  // steps; kept in memory only, not in the file.
  std::int32_t liMidnightsSinceAutoSave = 0;

  // Takes the time of day of a game-day step. A time of day below the one of
  // the step before means a midnight has passed (or a game saved later in the
  // day was loaded), which counts one day towards the next prompt.
  void RecordDayStep(double timeOfDay);

  // 27 bytes in field order.
  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("GamePrefsC", SavedReal("dDayStepTime", &GamePrefsC::dDayStepTime),
                      SavedReal("dAutoSaveTime", &GamePrefsC::dAutoSaveTime),
                      SavedReal("dSinceAutoSave", &GamePrefsC::dSinceAutoSave),
                      SavedU8("enAutoSave", &GamePrefsC::enAutoSave),
                      SavedU8("bSoundEffects", &GamePrefsC::bSoundEffects),
                      SavedU8("bVisualEffects", &GamePrefsC::bVisualEffects));
    // clang-format on
  }
};

// Clock units between auto-save prompts for an interval code; 0 for never
// (or an unknown code).
double AutoSaveThreshold(std::uint8_t interval);

// Measures the time since the last prompt, whole days counted; when the
// interval has passed, moves the last prompt time to the latest day step and
// returns true.
bool AutoSaveCheck(GamePrefsC& prefs);

// Asks the auto-save question; on Yes sets the status text and returns true,
// after which the caller runs its Save command.
bool AskAutoSave(HostInterface& host);
