#pragma once
// The "Taviro Composite Index": a price-weighted index of the companies
// flagged for it, 100 at the start of a game, with 31 daily and 36 monthly levels.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/saved_fields.h"

class CompanyC;

inline constexpr std::size_t kDailyLevelCount = 31;
inline constexpr std::size_t kMonthlyLevelCount = 36;
inline constexpr std::size_t kIndexNameCapacity = 31;
inline constexpr std::size_t kIndexSymbolCapacity = 11;
inline constexpr std::size_t kIndexRecordSize = 604;

class IndexStatsC {
 public:
  double dSum = 0.0;      // sum of the included prices at the latest computation
  double dBase = 100.0;   // base level
  double dDivisor = 1.0;  // sum of prices that corresponds to the base level
  // DailyLevels[0] is level 1, today's; MonthlyLevels[0] the latest month's.
  std::array<double, kDailyLevelCount> DailyLevels{};
  std::array<double, kMonthlyLevelCount> MonthlyLevels{};
  std::string sName = "Index";
  std::string sSymbol = "INDX";

  // Sums the last prices of the companies in the index into dSum and returns
  // the level, rounded up to 0.05; 0.0 while the divisor is 0.
  double CurrentLevel(const std::vector<std::unique_ptr<CompanyC>>& companies);
  // Makes the current prices correspond to the base level.
  void Rebase(const std::vector<std::unique_ptr<CompanyC>>& companies);
  // The level of a sum of prices; 0.0 while the divisor is 0.
  double LevelOfSum(double sum) const;
  void DailyUpdate(const std::vector<std::unique_ptr<CompanyC>>& companies);
  void MonthlyUpdate();
  double HighOfDays() const;
  double LowOfDays() const;

  // dDivisor comes before dBase in the record.
  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("IndexStatsC", SavedReal("dSum", &IndexStatsC::dSum),
                      SavedReal("dDivisor", &IndexStatsC::dDivisor),
                      SavedReal("dBase", &IndexStatsC::dBase),
                      SavedReal("DailyLevels", &IndexStatsC::DailyLevels),
                      SavedReal("MonthlyLevels", &IndexStatsC::MonthlyLevels),
                      SavedText<kIndexNameCapacity>("sName", &IndexStatsC::sName),
                      SavedText<kIndexSymbolCapacity>("sSymbol", &IndexStatsC::sSymbol));
    // clang-format on
  }
};
static_assert(SavedRecordSize<IndexStatsC>() == kIndexRecordSize);

// Highest and lowest of a 31-day history, counting entries of 0.0 like any other.
double HighestOf(const std::array<double, kDailyLevelCount>& days);
double LowestOf(const std::array<double, kDailyLevelCount>& days);
// Moves every entry one place down (the oldest drops out) and puts the value first.
template <std::size_t N>
void PushFront(std::array<double, N>& history, double value) {
  for (std::size_t k = N - 1; k >= 1; --k) history[k] = history[k - 1];
  history[0] = value;
}
