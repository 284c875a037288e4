#pragma once
// The "Taviro Stock Average": the plain mean price of the companies flagged
// for it, with 31 daily and 36 monthly values.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/saved_fields.h"
#include "market/index_stats.h"

class CompanyC;

inline constexpr std::size_t kAverageRecordSize = 554;

class AverageStatsC {
 public:
  double dSum = 0.0;        // sum of the included prices at the latest computation
  std::int16_t iCount = 0;  // number of included companies at the latest computation
  double dGameStart = 0.0;  // the average when the game was set up
  // DailyAverages[0] is entry 1, today's; MonthlyAverages[0] the latest month's.
  std::array<double, kDailyLevelCount> DailyAverages{};
  std::array<double, kMonthlyLevelCount> MonthlyAverages{};

  // Mean last price of the companies in the average, rounded up to 0.05;
  // 0.0 with no company (an empty list leaves dSum and iCount as they were).
  double CurrentAverage(const std::vector<std::unique_ptr<CompanyC>>& companies);
  void SetGameStart(const std::vector<std::unique_ptr<CompanyC>>& companies);
  void DailyUpdate(const std::vector<std::unique_ptr<CompanyC>>& companies);
  void MonthlyUpdate();
  double HighOfDays() const;
  double LowOfDays() const;

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("AverageStatsC", SavedReal("dSum", &AverageStatsC::dSum),
                      SavedI16("iCount", &AverageStatsC::iCount),
                      SavedReal("dGameStart", &AverageStatsC::dGameStart),
                      SavedReal("DailyAverages", &AverageStatsC::DailyAverages),
                      SavedReal("MonthlyAverages", &AverageStatsC::MonthlyAverages));
    // clang-format on
  }
};
static_assert(SavedRecordSize<AverageStatsC>() == kAverageRecordSize);

// A sum of prices over a count of companies, rounded up to 0.05; 0.0 when the
// count is not positive.
double RoundedMean(double sum, int count);
