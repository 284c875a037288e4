#include "options/opt_series.h"

#include "core/saturating.h"
#include "trading/trade_record.h"

void OptSeriesC::RecordOptionTrade(const DateC& today, std::uint8_t kind, std::int32_t quantity, double premium) {
  const bool closing = kind == tkClosingSale || kind == tkClosingPurchase;
  if (closing && today.IsLaterThan(LastTradeDate)) return;
  // Volume and open interest from a file may sit at the 32-bit limit.
  if (kind == tkLongOption || kind == tkShortOption) {
    dLastPremium = premium;
    liVolume = SaturatingAdd(liVolume, quantity);
    liOpenInterest = SaturatingAdd(liOpenInterest, quantity);
  } else {
    liOpenInterest = SaturatingAdd(liOpenInterest, -static_cast<std::int64_t>(quantity));
  }
}
