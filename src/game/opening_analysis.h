#pragma once
// The Quick Analysis of an opening option order: what buying or writing the
// contracts costs or brings in, and what exercise would make of it.
#include <cstdint>

#include "options/opt_series.h"
#include "options/quick_analysis.h"

class BrokerC;
class CompanyC;
class GameState;

// action is tkLongOption (buy) or tkShortOption (write). underlying is the
// stock's last trading day's close for an equity series, the index
// settlement level for an index series.
QuickAnalysis OpeningQuickAnalysis(const OptSeriesC& series, bool isIndex, std::uint8_t action, std::int32_t quantity,
                                   double premium, double underlying, const BrokerC& broker);

// The underlying figure the analysis reads: the company's close of the last
// trading day (daily record 2), or the index settlement level.
double OpeningAnalysisUnderlying(const GameState& state, bool isIndex, const CompanyC* company);
