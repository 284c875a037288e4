#pragma once
// Simulated market activity: the ticker's stock trades and the completion of
// each stock's trading day. A company's news balance, raised by the weekly
// market mood, picks the band that sets volumes and price steps.
#include <cstdint>

class CompanyC;
class TickerC;
class TimerC;
struct GameContext;

enum class PriceBand { StrongUp, Neutral, MildUp, MildDown, StrongDown };

// The news balance, counted as at least 2 while the market mood is up.
int EffectiveBalance(int newsBalance, bool marketMood);
PriceBand BandOf(int effectiveBalance);
// Volume of a ticker trade for a draw 0..5.
std::int32_t TickerVolume(PriceBand band, int draw);
// The price after one step of the band (before rounding to an eighth); the
// same step moves a ticker trade and a day without trades.
double StepPrice(PriceBand band, bool isBullish, double price);

// A finished day whose volume stayed below 80 % of the day before's.
bool VolumeBelowFloor(std::int32_t dayVolume, std::int32_t previousVolume);
// Such a day's volume, moved from the day before's by the draws d (0..9:
// up above 5, else down) and k (0..4 percent), at least 100 and raised to
// the next hundred.
std::int32_t FloorVolume(std::int32_t previousVolume, int d, int k);
// A traded day's low and close below its high, for the draws 1..5 and 1..3;
// the close never lies below the low.
double LowFromHigh(double high, int k1);
double CloseFromHigh(double high, int k2, double low);

// One simulated stock trade for the company: volume and price step by its
// band, a possible insider trade, the trade in the stock, and its text
// (volume, symbol, price) on the ticker and in the ticker's history.
void TickerStockTrade(CompanyC& company, const TimerC& timer, GameContext& context, TickerC& ticker);
// The company's end of a trading day: the stock's daily roll, then the
// finished day's volume floor and its low below its high; a traded day closes
// below its high, a day without trades gets a stepped high and closes at it.
// Last the option roll, whose new strikes come from the completed closes.
// Returns whether the option series rolled.
bool EndOfDayBlock(CompanyC& company, const TimerC& timer, GameContext& context);
