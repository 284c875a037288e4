#include <gtest/gtest.h>

#include "market/market_activity.h"

namespace {

struct BandCase {
  int newsBalance;
  bool mood;
  PriceBand band;
  std::int32_t firstVolume, lastVolume;
};

class BandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandTest, BalanceAndMoodPickTheBandAndItsVolumes) {
  const BandCase c = GetParam();
  const PriceBand band = BandOf(EffectiveBalance(c.newsBalance, c.mood));
  EXPECT_EQ(band, c.band);
  EXPECT_EQ(TickerVolume(band, 0), c.firstVolume);
  EXPECT_EQ(TickerVolume(band, 5), c.lastVolume);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, BandTest,
    ::testing::Values(BandCase{6, false, PriceBand::StrongUp, 1000, 15000},
                      BandCase{5, false, PriceBand::MildUp, 500, 8000},
                      BandCase{2, false, PriceBand::MildUp, 500, 8000},
                      BandCase{1, false, PriceBand::Neutral, 500, 8000},
                      BandCase{0, false, PriceBand::Neutral, 500, 8000},
                      BandCase{-1, false, PriceBand::MildDown, 500, 2000},
                      BandCase{-5, false, PriceBand::MildDown, 500, 2000},
                      BandCase{-6, false, PriceBand::StrongDown, 200, 1200},
                      // An up mood counts every balance below 2 as 2.
                      BandCase{-8, true, PriceBand::MildUp, 500, 8000},
                      BandCase{0, true, PriceBand::MildUp, 500, 8000},
                      BandCase{7, true, PriceBand::StrongUp, 1000, 15000}));

TEST(MarketActivityTest, PriceStepsOfEachBand) {
  EXPECT_DOUBLE_EQ(StepPrice(PriceBand::StrongUp, false, 40), 40.1);
  EXPECT_DOUBLE_EQ(StepPrice(PriceBand::MildDown, true, 40), 39.2);
  EXPECT_DOUBLE_EQ(StepPrice(PriceBand::StrongDown, true, 100), 97);
  EXPECT_DOUBLE_EQ(StepPrice(PriceBand::MildUp, false, 80), 80.1);
  EXPECT_DOUBLE_EQ(StepPrice(PriceBand::Neutral, true, 80), 80.1);
  EXPECT_DOUBLE_EQ(StepPrice(PriceBand::Neutral, false, 80), 79.2);
  EXPECT_EQ(StepPrice(PriceBand::StrongUp, true, 0.0), 0.0);
}

struct VolumeCase {
  std::int32_t day, previous;
  int d, k;
  std::int32_t expected;
};

class VolumeFloorTest : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeFloorTest, HoldsTheDayUpAgainstTheDayBefore) {
  const VolumeCase c = GetParam();
  const std::int32_t volume =
      VolumeBelowFloor(c.day, c.previous) ? FloorVolume(c.previous, c.d, c.k) : c.day;
  EXPECT_EQ(volume, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, VolumeFloorTest,
    ::testing::Values(VolumeCase{7000, 10000, 7, 3, 10300}, VolumeCase{7000, 10000, 2, 0, 10000},
                      VolumeCase{30, 60, 0, 4, 100},        // 57.6 -> 58 -> 100
                      VolumeCase{8000, 10000, 9, 4, 8000},  // 80 % is enough
                      VolumeCase{0, 150, 2, 4, 200},        // 144 raised to the next hundred
                      VolumeCase{0, 1250, 9, 2, 1300},      // 1275 raised to 1300
                      VolumeCase{0, 0, 9, 4, 0}));

TEST(MarketActivityTest, VolumeHalvesGoToTheEvenNeighbourBeforeTheRaise) {
  EXPECT_EQ(FloorVolume(5050, 9, 1), 5100);  // 5100.5 -> 5100, already a hundred
  EXPECT_EQ(FloorVolume(4950, 2, 1), 4900);  // 4900.5 -> 4900
}

TEST(MarketActivityTest, DayWithoutTradesFromACloseOfTwenty) {
  const double high = 20.125;  // 20.05 rounded up
  EXPECT_DOUBLE_EQ(LowFromHigh(high, 5), 19.125);
  const double low = LowFromHigh(high, 1);
  EXPECT_DOUBLE_EQ(low, 20);
  EXPECT_DOUBLE_EQ(CloseFromHigh(high, 1, LowFromHigh(high, 5)), 20);
  // 19.52125 rounds to 19.625, below the low of 20: the close is the low.
  EXPECT_DOUBLE_EQ(CloseFromHigh(high, 3, low), 20);
}

}  // namespace
