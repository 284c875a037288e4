/*
 * Averages the last trades of the flagged companies and keeps the results in daily and monthly
 * histories, newest first. MonthlyUpdate copies the newest daily value, so that day's DailyUpdate
 * has to run before it.
 */
#include "market/average_stats.h"

#include "core/rounding.h"
#include "market/company.h"

double RoundedMean(double sum, int count) {
  // Reached with a count of 0 when no listed company is flagged.
  if (count <= 0) return 0.0;
  return RoundUpToTwentieth(sum / count);
}

double AverageStatsC::CurrentAverage(const std::vector<std::unique_ptr<CompanyC>>& companies) {
  if (companies.empty()) return 0.0;
  iCount = 0;
  dSum = 0.0;
  for (const auto& company : companies) {
    if (!company->ffInAvergae) continue;
    ++iCount;
    dSum += company->Stock.dLastTrade;
  }
  return RoundedMean(dSum, iCount);
}

void AverageStatsC::SetGameStart(const std::vector<std::unique_ptr<CompanyC>>& companies) {
  dGameStart = CurrentAverage(companies);
}

void AverageStatsC::DailyUpdate(const std::vector<std::unique_ptr<CompanyC>>& companies) {
  PushFront(DailyAverages, CurrentAverage(companies));
}

void AverageStatsC::MonthlyUpdate() { PushFront(MonthlyAverages, DailyAverages[0]); }

double AverageStatsC::HighOfDays() const { return HighestOf(DailyAverages); }

double AverageStatsC::LowOfDays() const { return LowestOf(DailyAverages); }
