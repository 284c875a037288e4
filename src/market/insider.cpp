/*
 * Keeps one holder's share count and average purchase price up to date as trades are booked.
 * SaleOrPurchase only suggests a side, and InsiderTrade does the booking with whatever kind it is
 * given. A sale lowers the holding but leaves the average alone.
 */
#include "market/insider.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/binary_io.h"

std::uint8_t InsiderC::SaleOrPurchase(double price, std::int32_t volume) const {
  return dAvgAcquiredPrice < price && liRemaining > volume ? kInsiderSale : kInsiderPurchase;
}

void InsiderC::InsiderTrade(const DateC& date, double price, std::int32_t volume,
                            std::uint8_t kind) {
  // Returns before any field changes, so the previous trade stays recorded as the latest.
  if (kind == kInsiderSale && volume > liRemaining) return;
  InsiderTradeDate.CopyDateFrom(date);
  InsiderTradeDate.RefreshText();
  enLastKind = kind;
  dLastPrice = price;
  liLastVolume = volume;
  if (kind == kInsiderSale) {
    liRemaining -= volume;
    return;
  }
  // Shares are counted in doubles so that large holdings cannot overflow.
  const double held = static_cast<double>(liRemaining) + static_cast<double>(volume);
  // Nothing held after the purchase would mean dividing by zero below.
  if (held == 0.0) {
    dAvgAcquiredPrice = 0.0;
  } else {
    // Weighted average: 100 shares at 10 plus 300 at 20 cost 7000, or 17.5 each.
    const double cost = liRemaining * dAvgAcquiredPrice + static_cast<double>(volume) * price;
    dAvgAcquiredPrice = std::round(cost / held * 1000.0) / 1000.0;
  }
  liRemaining = static_cast<std::int32_t>(std::clamp<double>(held, INT32_MIN, INT32_MAX));
}

void InsiderC::Load(BinaryReader& in) {
  sInsiderName = in.Text(kInsiderNameCapacity);
  dAvgAcquiredPrice = in.F64();
  liRemaining = in.I32();
  InsiderTradeDate.Load(in);
  enLastKind = in.U8();
  dLastPrice = in.F64();
  liLastVolume = in.I32();
}

void InsiderC::Save(BinaryWriter& out) const {
  out.Text(sInsiderName, kInsiderNameCapacity);
  out.F64(dAvgAcquiredPrice);
  out.I32(liRemaining);
  InsiderTradeDate.Save(out);
  out.U8(enLastKind);
  out.F64(dLastPrice);
  out.I32(liLastVolume);
}
