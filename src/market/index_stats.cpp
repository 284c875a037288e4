/*
 * Computes an index level from the flagged companies' last prices and keeps daily and monthly
 * histories, newest first. MonthlyUpdate copies the newest daily level, so DailyUpdate has to run
 * before it for the month to end on the latest prices.
 */
#include "market/index_stats.h"

#include <algorithm>

#include "core/rounding.h"
#include "market/company.h"

double HighestOf(const std::array<double, kDailyLevelCount>& days) {
  return *std::max_element(days.begin(), days.end());
}

double LowestOf(const std::array<double, kDailyLevelCount>& days) {
  return *std::min_element(days.begin(), days.end());
}

double IndexStatsC::LevelOfSum(double sum) const {
  if (dDivisor == 0.0) return 0.0;
  // With base 100 and divisor 120, a sum of 150 gives 125.
  return RoundUpToTwentieth(sum * dBase / dDivisor);
}

double IndexStatsC::CurrentLevel(const std::vector<std::unique_ptr<CompanyC>>& companies) {
  dSum = 0.0;
  for (const auto& company : companies)
    if (company->ffInIndex) dSum += company->Stock.dLastTrade;
  return LevelOfSum(dSum);
}

void IndexStatsC::Rebase(const std::vector<std::unique_ptr<CompanyC>>& companies) {
  // Called for the sum it leaves in dSum, which becomes the new divisor.
  CurrentLevel(companies);
  dDivisor = dSum;
  CurrentLevel(companies);
}

void IndexStatsC::DailyUpdate(const std::vector<std::unique_ptr<CompanyC>>& companies) {
  PushFront(DailyLevels, CurrentLevel(companies));
}

void IndexStatsC::MonthlyUpdate() { PushFront(MonthlyLevels, DailyLevels[0]); }

double IndexStatsC::HighOfDays() const { return HighestOf(DailyLevels); }

double IndexStatsC::LowOfDays() const { return LowestOf(DailyLevels); }
