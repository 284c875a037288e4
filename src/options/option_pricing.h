#pragma once
// Premium rules shared by the player's fills and the market's own option
// trades.
#include <cstdint>

// The fill premium of an order priced at orderPremium in a series whose last
// premium is lastPremium: held within -0.25/+0.125 of the last premium above
// 5, within -0.10/+0.05 otherwise (and then never below 0.05). Not rounded.
double PremiumFillPrice(double lastPremium, double orderPremium);

// What closing an option is worth near its last trading day: how far the
// underlying's price stands in the money against the strike, never below 0.
double ClosingPriceNearLastDay(bool isPut, double underlyingPrice, double strike);

// The premium of the market's opening trade in a far series: the intrinsic
// value per unit (divided by unitsPerPoint, the multiplier for the index, 1
// for a stock) plus 0.5 when in the money, else 1.0; rounded up to an eighth
// above 5 and to a twentieth otherwise.
double SimulatedOpeningPremium(bool isPut, double strike, double price, double unitsPerPoint);
