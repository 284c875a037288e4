#pragma once
// The index level every index option is settled at.
#include "options/optn_series_cntr.h"

class IndexStatsC;

// From the index's daily levels 2 to 6 (the last completed trading day
// first): the last level, raised by 0.1 % and rounded up to an eighth when it
// stands above the five-day mean (itself rounded up to an eighth).
double IndexSettlementLevel(const PreviousCloses& previousLevels);

// The same from the composite index's daily history.
double IndexSettlementLevel(const IndexStatsC& index);
