#pragma once
// The eight option series of one underlying (a company's stock or the
// composite index): near-month calls 1, 2 and puts 3, 4; far-month calls
// 5, 6 and puts 7, 8. The far month rolls into the near places when the near
// month expires.
#include <array>
#include <cstdint>
#include <type_traits>

#include "core/saved_fields.h"
#include "options/opt_series.h"

class TimerC;

inline constexpr int kSeriesCount = 8;
inline constexpr std::size_t kOptnSeriesCntrRecordSize = kSeriesCount * kOptSeriesRecordSize;

// The closing values of the five trading days before today (daily entries
// 2 to 6 of a history whose entry 1 is today), most recent first.
using PreviousCloses = std::array<double, 5>;

// Picks entries 2 to 6 out of a daily history held from index 0 (entry 1,
// today): either records with a dClose or plain levels. The history must
// hold at least six entries.
template <class DailyHistory>
PreviousCloses PreviousClosesOf(const DailyHistory& history) {
  PreviousCloses closes{};
  for (std::size_t i = 0; i < closes.size(); ++i) {
    const auto& entry = history[i + 1];
    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(entry)>>) {
      closes[i] = entry;
    } else {
      closes[i] = entry.dClose;
    }
  }
  return closes;
}

class OptnSeriesCntrC {
 public:
  // Eight new series; 1, 2, 5, 6 are calls, 3, 4, 7, 8 puts.
  OptnSeriesCntrC();

  std::array<OptSeriesC, kSeriesCount> Series;

  static bool IsSeriesNumber(int number) { return number >= 1 && number <= kSeriesCount; }
  // Series by its number 1 to 8.
  OptSeriesC& At(int number) { return Series.at(static_cast<std::size_t>(number - 1)); }
  const OptSeriesC& At(int number) const { return Series.at(static_cast<std::size_t>(number - 1)); }

  // The daily step: once today is past the near expiry, the far month moves
  // into the near places and a new far month is listed. Returns whether it
  // rolled: then series 5 to 8 are now numbered 1 to 4.
  bool RollSeries(const TimerC& timer, const PreviousCloses& closes);
  // Lists a new far month: expiry, premiums, strikes, volume and open interest.
  void OpenFarMonth(const TimerC& timer, const PreviousCloses& closes);
  // Far strikes around the mean of the closes, always; near strikes only
  // where they are still 0.
  void SetStrikes(const PreviousCloses& closes);
  // The index series of a new game, from the index's previous five daily
  // levels; the dates must already be set.
  void InitIndexSeries(const PreviousCloses& previousLevels);
  // The dates of a new game: near month expiring next month, far month the
  // month after, each last trading day the Thursday before.
  void DateForNewGame(const TimerC& timer);

  static constexpr auto SavedFields() {
    return SavedTable("OptnSeriesCntrC", SavedRecord("Series", &OptnSeriesCntrC::Series));
  }

 private:
  void SetExpiry(int firstNumber, const DateC& expiry);
};
static_assert(SavedRecordSize<OptnSeriesCntrC>() == kOptnSeriesCntrRecordSize);
