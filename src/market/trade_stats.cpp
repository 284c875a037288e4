/*
 * Keeps one period's figures: trades accumulate through the two shared helpers until Restart
 * zeroes them, which makes the next price both high and low.
 */
#include "market/trade_stats.h"

#include <algorithm>
#include <limits>

#include "core/saturating.h"

void RaiseHighLowerLow(double price, double& high, double& low) {
  if (high < price) high = price;
  // Tested apart from the high, so a first trade at 12.5 sets both to 12.5.
  if (low > price || low == 0.0) low = price;
}

void AddShares(std::int32_t& total, std::int32_t volume) { total = SaturatingAdd(total, volume); }

void TradeStatsC::AddTrade(double price, std::int32_t volume) {
  dClose = price;
  AddShares(liVolume, volume);
  RaiseHighLowerLow(price, dHigh, dLow);
}

void TradeStatsC::RecordTrade(double price, std::int32_t volume, const DateC& date) {
  AddTrade(price, volume);
  Date.CopyDateFrom(date);
}

void TradeStatsC::Restart(const DateC& date) {
  dHigh = 0.0;
  dLow = 0.0;
  dClose = 0.0;
  liVolume = 0;
  Date.CopyDateFrom(date);
}

// Read and written whole: a game holds 190 of these for every company.
