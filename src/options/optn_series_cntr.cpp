/*
 * Sets up and renews the option series of one underlying. The constructor marks the puts,
 * DateForNewGame sets the dates, and InitIndexSeries fills in strikes and figures for the index.
 * After that RollSeries moves the far month forward and has OpenFarMonth list the next one,
 * through SetExpiry and SetStrikes.
 */
#include "options/optn_series_cntr.h"

#include <cmath>

#include "core/timer.h"

namespace {

constexpr int kNearCount = 4;
constexpr double kListingPremium = 1.0;
constexpr std::int32_t kFarMonthVolume = 100;
constexpr std::int32_t kFarMonthOpenInterest = 100;
constexpr std::int32_t kIndexVolume = 10;
constexpr std::int32_t kIndexOpenInterest = 100;

}  // namespace

OptnSeriesCntrC::OptnSeriesCntrC() {
  for (int number : {3, 4, 7, 8}) At(number).bIsPut = 1;
}

bool OptnSeriesCntrC::RollSeries(const TimerC& timer, const PreviousCloses& closes) {
  if (!timer.Today.IsLaterThan(At(1).ExpiryDate)) return false;
  // Whole series are copied, strike and figures included. Puts 7 and 8 land on 3 and 4, so the put
  // flags stay right without being set again.
  for (int number = 1; number <= kNearCount; ++number) At(number) = At(number + kNearCount);
  OpenFarMonth(timer, closes);
  return true;
}

// Must run after the shift, since series 1 has to hold the new near month already. Rolling in late
// March with April now near lists May.
void OptnSeriesCntrC::OpenFarMonth(const TimerC& timer, const PreviousCloses& closes) {
  // A roll on a day still in the old near month lists two months ahead; one
  // in the new near month lists the month after it.
  const DateC expiry =
      timer.Today.bMonth == At(1).ExpiryDate.bMonth ? timer.ExpiryNextMonth() : timer.ExpiryMonthAfterNext();
  SetExpiry(kNearCount + 1, expiry);
  for (int number = kNearCount + 1; number <= kSeriesCount; ++number) At(number).dLastPremium = kListingPremium;
  SetStrikes(closes);
  for (int number = kNearCount + 1; number <= kSeriesCount; ++number) {
    At(number).liVolume = kFarMonthVolume;
    At(number).liOpenInterest = kFarMonthOpenInterest;
  }
}

void OptnSeriesCntrC::SetStrikes(const PreviousCloses& closes) {
  double sum = 0.0;
  for (double close : closes) sum += close;
  const double mean = sum / static_cast<double>(closes.size());
  // A mean of 20.4 gives low 20 and high 21: far calls at 23 and 22, far puts at 18 and 19.
  const double low = std::trunc(mean);
  const double high = low + 1.0;

  At(5).dStrike = high + 2.0;
  At(6).dStrike = high + 1.0;
  At(7).dStrike = low - 2.0;
  At(8).dStrike = low - 1.0;

  const std::array<double, kNearCount> nearStrikes{high + 1.0, high + 0.5, low - 1.0, low - 0.5};
  for (int number = 1; number <= kNearCount; ++number) {
    // A strike of 0 marks a series not yet given one; strikes carried over by a roll are kept.
    if (At(number).dStrike == 0.0) At(number).dStrike = nearStrikes[static_cast<std::size_t>(number - 1)];
  }
}

void OptnSeriesCntrC::InitIndexSeries(const PreviousCloses& previousLevels) {
  SetStrikes(previousLevels);
  for (OptSeriesC& series : Series) {
    series.dLastPremium = kListingPremium;
    series.liVolume = kIndexVolume;
    series.liOpenInterest = kIndexOpenInterest;
  }
}

void OptnSeriesCntrC::DateForNewGame(const TimerC& timer) {
  SetExpiry(1, timer.ExpiryNextMonth());
  SetExpiry(kNearCount + 1, timer.ExpiryMonthAfterNext());
}

void OptnSeriesCntrC::SetExpiry(int firstNumber, const DateC& expiry) {
  DateC lastTrade = expiry;
  lastTrade.PreviousDay();
  for (int number = firstNumber; number < firstNumber + kNearCount; ++number) {
    At(number).ExpiryDate = expiry;
    At(number).LastTradeDate = lastTrade;
  }
}
