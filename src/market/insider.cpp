/*
 * Picks the insider's side of a trade and books it in the holding and the latest-trade fields. A
 * purchase changes the average price; a sale leaves it alone.
 */
#include "market/insider.h"

#include <algorithm>
#include <climits>
#include <cmath>

std::uint8_t InsiderC::SaleOrPurchase(double price, std::int32_t volume) const {
  // Holding exactly the volume is not enough: 500 held against a volume of 500 is a purchase.
  return dAvgAcquiredPrice < price && liRemaining > volume ? kInsiderSale : kInsiderPurchase;
}

void InsiderC::InsiderTrade(const DateC& date, double price, std::int32_t volume, std::uint8_t kind) {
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
  if (held == 0.0) {
    dAvgAcquiredPrice = 0.0;
  } else {
    // 100 shares at 10 plus 300 at 12 average 11.5.
    const double cost = liRemaining * dAvgAcquiredPrice + static_cast<double>(volume) * price;
    dAvgAcquiredPrice = std::round(cost / held * 1000.0) / 1000.0;
  }
  liRemaining = static_cast<std::int32_t>(std::clamp<double>(held, INT32_MIN, INT32_MAX));
}
