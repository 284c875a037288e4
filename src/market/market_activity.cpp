#include "market/market_activity.h"

#include <array>
#include <cmath>

#include "core/rounding.h"

namespace {

constexpr int kMoodBalance = 2;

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

}  // namespace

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

double StepPrice(PriceBand band, bool isBullish, double price) {
  double percent = RuleOf(band).stepPercent;
  if (band == PriceBand::Neutral && !isBullish) percent = kNeutralBearishPercent;
  return price + price * percent / 100;
}

std::int32_t FloorVolume(std::int32_t dayVolume, std::int32_t previousVolume, int d, int k) {
  if (static_cast<double>(dayVolume) >= 0.8 * static_cast<double>(previousVolume)) return dayVolume;
  // k times the volume is a 32-bit product, wrapping as one.
  const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(k) *
                                                 static_cast<std::uint32_t>(previousVolume));
  const double change = static_cast<double>(product) / 100;
  const double moved = d > 5 ? previousVolume + change : previousVolume - change;
  // Nearest integer, halves to the even neighbour (the default rounding mode).
  std::int64_t volume = static_cast<std::int64_t>(std::nearbyint(moved));
  if (volume < 100) volume = 100;
  volume = (volume + 99) / 100 * 100;
  if (volume > INT32_MAX) volume = INT32_MAX / 100 * 100;
  return static_cast<std::int32_t>(volume);
}

double LowFromHigh(double high, int k1) { return RoundUpToEighth(high - k1 * high / 100); }

double CloseFromHigh(double high, int k2, double low) {
  const double close = RoundUpToEighth(high - k2 * high / 100);
  return close < low ? low : close;
}
