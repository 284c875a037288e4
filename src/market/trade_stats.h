#pragma once
// One period of trading: a day in a stock's daily records, a month in its
// monthly records.
#include <cstddef>
#include <cstdint>

#include "core/date.h"
#include "core/saved_fields.h"

inline constexpr std::size_t kTradeStatsRecordSize = 53;

class TradeStatsC {
 public:
  // The trading day (daily record) or the date of the latest trade or
  // roll-over (monthly record).
  DateC Date;
  double dHigh = 0.0;  // 0.0 until the first trade
  double dLow = 0.0;   // 0.0 until the first trade
  double dClose = 0.0;
  std::int32_t liVolume = 0;

  // Takes the other record's date (day, month, year, weekday) and values.
  // Inline: the daily roll of every stock copies its whole history.
  void CopyFrom(const TradeStatsC& other) {
    Date.CopyDateFrom(other.Date);
    dHigh = other.dHigh;
    dLow = other.dLow;
    dClose = other.dClose;
    liVolume = other.liVolume;
  }
  // Enters one trade: close, volume, high and low. A low of 0.0 means no
  // trade yet and gives way to any price.
  void AddTrade(double price, std::int32_t volume);
  // AddTrade, and the record takes the trade's date.
  void RecordTrade(double price, std::int32_t volume, const DateC& date);
  // Starts the period afresh on the given date.
  void Restart(const DateC& date);

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("TradeStatsC", SavedRecord("Date", &TradeStatsC::Date),
                      SavedReal("dHigh", &TradeStatsC::dHigh),
                      SavedReal("dLow", &TradeStatsC::dLow),
                      SavedReal("dClose", &TradeStatsC::dClose),
                      SavedI32("liVolume", &TradeStatsC::liVolume));
    // clang-format on
  }
};
static_assert(SavedRecordSize<TradeStatsC>() == kTradeStatsRecordSize);

// The high/low rule shared by every period statistic: a higher price raises
// the high; a lower price, or any price while the low is still 0.0, sets the low.
void RaiseHighLowerLow(double price, double& high, double& low);
// Adds traded shares to a period's volume, held at the limits of the 32-bit
// count: a volume from a file close to the limit must not wrap negative.
void AddShares(std::int32_t& total, std::int32_t volume);
