#pragma once
// Simulated market activity: the ticker's stock trades and the completion of
// each stock's trading day. A company's news balance, raised by the weekly
// market mood, picks the band that sets volumes and price steps.
#include <cstdint>

enum class PriceBand { StrongUp, Neutral, MildUp, MildDown, StrongDown };

// The news balance, counted as at least 2 while the market mood is up.
int EffectiveBalance(int newsBalance, bool marketMood);
PriceBand BandOf(int effectiveBalance);
// Volume of a ticker trade for a draw 0..5.
std::int32_t TickerVolume(PriceBand band, int draw);
// The price after one step of the band (before rounding to an eighth); the
// same step moves a ticker trade and a day without trades.
double StepPrice(PriceBand band, bool isBullish, double price);

// The finished day's volume held up against the day before's: d and k are
// the two draws (0..9 and 0..4). Unchanged when the day reached 80 % of the
// day before.
std::int32_t FloorVolume(std::int32_t dayVolume, std::int32_t previousVolume, int d, int k);
// A completed day's low and close below its high, for the draws 1..5 and 1..3;
// the close never lies below the low.
double LowFromHigh(double high, int k1);
double CloseFromHigh(double high, int k2, double low);
