#pragma once
// One listed option series: its dates, type, strike and the market's running
// figures (last premium, volume, open interest).
#include <cstdint>

#include "core/date.h"
#include "core/saved_fields.h"

inline constexpr std::size_t kOptSeriesRecordSize = 2 * kDateRecordSize + 1 + 8 + 8 + 4 + 4 + 4;

class OptSeriesC {
 public:
  OptSeriesC() = default;

  DateC ExpiryDate;
  DateC LastTradeDate;  // the calendar day before ExpiryDate
  std::uint8_t bIsPut = 0;
  double dLastPremium = 0.0;
  double dStrike = 0.0;
  std::int32_t liVolume = 0;
  std::int32_t liOpenInterest = 0;
  std::int32_t liMultiplier = 100;

  // Books a trade of the given TradeKind into the series:
  // opening kinds set the premium and add to volume and open interest;
  // closing kinds after the last trading day change nothing; every other
  // kind takes the quantity off the open interest.
  void RecordOptionTrade(const DateC& today, std::uint8_t kind, std::int32_t quantity, double premium);

  static constexpr auto SavedFields() {
    // clang-format off
    return SavedTable("OptSeriesC", SavedRecord("ExpiryDate", &OptSeriesC::ExpiryDate),
                      SavedRecord("LastTradeDate", &OptSeriesC::LastTradeDate),
                      SavedU8("bIsPut", &OptSeriesC::bIsPut),
                      SavedReal("dLastPremium", &OptSeriesC::dLastPremium),
                      SavedReal("dStrike", &OptSeriesC::dStrike),
                      SavedI32("liVolume", &OptSeriesC::liVolume),
                      SavedI32("liOpenInterest", &OptSeriesC::liOpenInterest),
                      SavedI32("liMultiplier", &OptSeriesC::liMultiplier));
    // clang-format on
  }
};
static_assert(SavedRecordSize<OptSeriesC>() == kOptSeriesRecordSize);
