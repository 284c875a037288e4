/*
 * Simulates trading in one company's stock. The news balance, raised if need be by the market
 * mood, selects a price band, and the band sets the trade volumes and the price step.
 * TickerStockTrade books and posts one trade, while EndOfDayBlock completes the finished day's
 * volume, high, low and close. Both draw from the context's random numbers, so the order of the
 * draws is part of the result.
 */
#include "market/market_activity.h"

#include <array>
#include <cmath>

#include "core/game_context.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/timer.h"
#include "market/company.h"
#include "market/ticker.h"

namespace {

constexpr int kMoodBalance = 2;

// Volumes are picked by a draw of 0..5; the step is a signed percentage of the price.
struct BandRule {
  std::array<std::int32_t, 6> volumes;
  double stepPercent;
};

const BandRule& RuleOf(PriceBand band) {
  static const BandRule strongUp{{1000, 2000, 5000, 7500, 10000, 15000}, 0.25};
  static const BandRule neutral{{500, 1000, 2000, 4000, 6000, 8000}, 0.125};
  static const BandRule mildUp{{500, 1000, 2000, 4000, 6000, 8000}, 0.125};
  static const BandRule mildDown{{500, 700, 1000, 1200, 1500, 2000}, -2};
  static const BandRule strongDown{{200, 400, 600, 800, 1000, 1200}, -3};
  switch (band) {
    case PriceBand::StrongUp: return strongUp;
    case PriceBand::Neutral: return neutral;
    case PriceBand::MildUp: return mildUp;
    case PriceBand::MildDown: return mildDown;
    case PriceBand::StrongDown: return strongDown;
  }
  return neutral;
}

// A neutral stock that is not bullish drifts down by 1 %.
constexpr double kNeutralBearishPercent = -1;
// The volume draw on which the company's insider trades along.
constexpr int kInsiderTradeDraw = 4;

}  // namespace

// With the mood on, a balance of -7 counts as 2, the lowest of the MildUp band, while 4 stays 4.
int EffectiveBalance(int newsBalance, bool marketMood) {
  if (marketMood && newsBalance < kMoodBalance) return kMoodBalance;
  return newsBalance;
}

PriceBand BandOf(int b) {
  if (b >= 6) return PriceBand::StrongUp;
  if (b >= 2) return PriceBand::MildUp;
  if (b >= 0) return PriceBand::Neutral;
  if (b >= -5) return PriceBand::MildDown;
  return PriceBand::StrongDown;
}

std::int32_t TickerVolume(PriceBand band, int draw) {
  const auto& volumes = RuleOf(band).volumes;
  if (draw < 0 || draw >= static_cast<int>(volumes.size())) return volumes.front();
  return volumes[static_cast<std::size_t>(draw)];
}

// A neutral stock at 40 moves to 40.05 when bullish and to 39.6 when not.
double StepPrice(PriceBand band, bool isBullish, double price) {
  double percent = RuleOf(band).stepPercent;
  if (band == PriceBand::Neutral && !isBullish) percent = kNeutralBearishPercent;
  return price + price * percent / 100;
}

bool VolumeBelowFloor(std::int32_t dayVolume, std::int32_t previousVolume) {
  // After a day of 1000 shares, 799 is below the floor and 800 is not.
  return static_cast<double>(dayVolume) < 0.8 * static_cast<double>(previousVolume);
}

// Moves the previous volume by k percent, up when d is above 5 and down otherwise, then rounds up
// to whole hundreds: 2500 with d = 2 and k = 3 becomes 2425, then 2500.
std::int32_t FloorVolume(std::int32_t previousVolume, int d, int k) {
  // k times the volume is a 32-bit product, wrapping as one.
  const auto product =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(k) * static_cast<std::uint32_t>(previousVolume));
  const double change = static_cast<double>(product) / 100;
  const double moved = d > 5 ? previousVolume + change : previousVolume - change;
  // Nearest integer, halves to the even neighbour (the default rounding mode).
  std::int64_t volume = static_cast<std::int64_t>(std::nearbyint(moved));
  if (volume < 100) volume = 100;
  volume = (volume + 99) / 100 * 100;
  // Rounding up can pass the 32-bit range, hence the 64-bit volume; the cap is itself a whole
  // hundred.
  if (volume > INT32_MAX) volume = INT32_MAX / 100 * 100;
  return static_cast<std::int32_t>(volume);
}

double LowFromHigh(double high, int k1) { return RoundUpToEighth(high - k1 * high / 100); }

double CloseFromHigh(double high, int k2, double low) {
  const double close = RoundUpToEighth(high - k2 * high / 100);
  // k1 and k2 are separate draws, so the close can come out under the low: from a high of 100, k1
  // = 1 and k2 = 3 give 99 and 97, and the close becomes 99.
  return close < low ? low : close;
}

void TickerStockTrade(CompanyC& company, const TimerC& timer, GameContext& context, TickerC& ticker) {
  StockC& stock = company.Stock;
  const PriceBand band = BandOf(EffectiveBalance(company.NewsBalance(), context.MarketMood));
  context.Reseed();
  // One draw sets both the volume and whether the insider joins, so insider trades have the band's
  // fifth volume, such as 10000 for StrongUp.
  const int r = context.Random(6);
  const std::int32_t volume = TickerVolume(band, r);
  const double price = RoundUpToEighth(StepPrice(band, company.ffIsBullish, stock.dLastTrade));
  const std::string text = IntToText(volume) + stock.sSymbol + FloatToText(price);
  if (r == kInsiderTradeDraw) {
    InsiderC& insider = company.Insider;
    insider.InsiderTrade(timer.Today, price, volume, insider.SaleOrPurchase(price, volume));
  }
  stock.RecordTrade(price, volume, timer.Today);
  ticker.Post(text);
}

bool EndOfDayBlock(CompanyC& company, const TimerC& timer, GameContext& context) {
  // Has to come first: the rest takes record 1 as the day to complete and record 2 as the day
  // before it.
  company.EndOfDay(timer);
  TradeStatsC& day = company.Stock.DailyRecords[1];
  const TradeStatsC& before = company.Stock.DailyRecords[2];
  context.Reseed();
  if (VolumeBelowFloor(day.liVolume, before.liVolume)) {
    const int d = context.Random(10);
    const int k = context.Random(5);
    day.liVolume = FloorVolume(before.liVolume, d, k);
  }
  // Noted before the high is filled in, because the close below still depends on it.
  const bool withoutTrades = day.dHigh == 0.0;
  if (withoutTrades) {
    const PriceBand band = BandOf(EffectiveBalance(company.NewsBalance(), context.MarketMood));
    day.dHigh = RoundUpToEighth(StepPrice(band, company.ffIsBullish, before.dClose));
  }
  context.Reseed();
  const int k1 = context.Random(5) + 1;
  day.dLow = LowFromHigh(day.dHigh, k1);
  // The close draw is made on every day, so that the draws that follow stay
  // the same; a day without trades closes at its stepped high, or days
  // without trades would pull the close down by themselves.
  const int k2 = context.Random(3) + 1;
  day.dClose = withoutTrades ? day.dHigh : CloseFromHigh(day.dHigh, k2, day.dLow);
  return company.RollOptionSeries(timer);
}
