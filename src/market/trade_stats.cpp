#include "market/trade_stats.h"

#include <algorithm>
#include <limits>

#include "core/binary_io.h"

void RaiseHighLowerLow(double price, double& high, double& low) {
  if (high < price) high = price;
  if (low > price || low == 0.0) low = price;
}

void AddShares(std::int32_t& total, std::int32_t volume) {
  using Limits = std::numeric_limits<std::int32_t>;
  const std::int64_t sum = static_cast<std::int64_t>(total) + volume;
  total = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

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

void TradeStatsC::Load(BinaryReader& in) {
  Date.Load(in);
  dHigh = in.F64();
  dLow = in.F64();
  dClose = in.F64();
  liVolume = in.I32();
}

void TradeStatsC::Save(BinaryWriter& out) const {
  Date.Save(out);
  out.F64(dHigh);
  out.F64(dLow);
  out.F64(dClose);
  out.I32(liVolume);
}
