/*
 * Works out the settlement level by comparing the last level with the mean of the previous ones.
 * Levels of 102, 100, 100, 100 and 100 give a mean of 100.4, rounded to 100.5; 102 is above it and
 * settles at 102.125.
 */
#include "options/index_settlement.h"

#include "core/rounding.h"
#include "market/index_stats.h"

double IndexSettlementLevel(const PreviousCloses& previousLevels) {
  double sum = 0.0;
  for (double level : previousLevels) sum += level;
  const double mean = RoundUpToEighth(sum / static_cast<double>(previousLevels.size()));
  const double last = previousLevels[0];
  return last > mean ? RoundUpToEighth(last * 1.001) : last;
}

double IndexSettlementLevel(const IndexStatsC& index) {
  return IndexSettlementLevel(PreviousClosesOf(index.DailyLevels));
}
