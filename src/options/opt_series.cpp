/*
 * Books trades into one option series and moves the series to and from a file. Opening ten
 * contracts and closing four leaves a volume of 10 and an open interest of 6, since only openings
 * count as volume.
 */
#include "options/opt_series.h"

#include "core/binary_io.h"
#include "core/saturating.h"
#include "trading/trade_record.h"

void OptSeriesC::RecordOptionTrade(const DateC& today, std::uint8_t kind, std::int32_t quantity,
                                   double premium) {
  const bool closing = kind == tkClosingSale || kind == tkClosingPurchase;
  // Only the two closing kinds stop here; other kinds that reduce open interest still do so after
  // the last trading day.
  if (closing && today.IsLaterThan(LastTradeDate)) return;
  // Volume and open interest from a file may sit at the 32-bit limit.
  if (kind == tkLongOption || kind == tkShortOption) {
    dLastPremium = premium;
    liVolume = SaturatingAdd(liVolume, quantity);
    liOpenInterest = SaturatingAdd(liOpenInterest, quantity);
  } else {
    // Widened before the sign changes, because the lowest 32-bit value has no 32-bit opposite.
    liOpenInterest = SaturatingAdd(liOpenInterest, -static_cast<std::int64_t>(quantity));
  }
}

void OptSeriesC::Load(BinaryReader& in) {
  ExpiryDate.Load(in);
  LastTradeDate.Load(in);
  bIsPut = in.U8();
  dLastPremium = in.F64();
  dStrike = in.F64();
  liVolume = in.I32();
  liOpenInterest = in.I32();
  liMultiplier = in.I32();
}

void OptSeriesC::Save(BinaryWriter& out) const {
  ExpiryDate.Save(out);
  LastTradeDate.Save(out);
  out.U8(bIsPut);
  out.F64(dLastPremium);
  out.F64(dStrike);
  out.I32(liVolume);
  out.I32(liOpenInterest);
  out.I32(liMultiplier);
}
