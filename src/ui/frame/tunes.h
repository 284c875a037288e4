#pragma once
// The game's six tunes: note values (0 a rest) and lengths as the reciprocal
// of a fraction of a whole note, in playing order.
#include <span>

struct TuneNote {
  int note;
  int length;
};

inline constexpr int kResizeTune = 1;
inline constexpr int kOkTune = 2;
inline constexpr int kCancelTune = 3;
inline constexpr int kCloseTune = 4;
inline constexpr int kMailTune = 5;
inline constexpr int kMoveTune = 6;

// The notes of tune 1 to 6; empty for any other number.
std::span<const TuneNote> TuneNotes(int tune);
