/*
 * Keeps the figures of one trading period and the high, low and volume rules that other statistics
 * share. Trades build up a record until Restart clears it for a new period.
 */
#include "market/trade_stats.h"

#include <algorithm>
#include <limits>

#include "core/binary_io.h"
#include "core/saturating.h"

void RaiseHighLowerLow(double price, double& high, double& low) {
  if (high < price) high = price;
  // The first trade at 20 sets both high and low to 20; a later one at 18 lowers only the low.
  if (low > price || low == 0.0) low = price;
}

void AddShares(std::int32_t& total, std::int32_t volume) { total = SaturatingAdd(total, volume); }

// Leaves Date alone, so a caller can add a trade without re-dating the period.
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
void TradeStatsC::Load(BinaryReader& in) {
  RecordReader record(in.Record(kTradeStatsRecordSize));
  // Fields must be read in the order Save writes them.
  Date.Load(record);
  dHigh = record.F64();
  dLow = record.F64();
  dClose = record.F64();
  liVolume = record.I32();
}

void TradeStatsC::Save(BinaryWriter& out) const {
  RecordWriter record(out.Record(kTradeStatsRecordSize));
  Date.Save(record);
  record.F64(dHigh);
  record.F64(dLow);
  record.F64(dClose);
  record.I32(liVolume);
}
