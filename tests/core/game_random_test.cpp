#include <gtest/gtest.h>

#include "core/game_random.h"

namespace {

TEST(GameRandom, ReseedFromClockGivesAKnownSequence) {
  GameRandom r;
  r.Reseed(ClockTime{10, 30, 15, 25});
  EXPECT_EQ(r.S, 0x0F190A1Eu);
  const int expected[] = {45, 25, 59, 55, 49};
  for (int e : expected) EXPECT_EQ(r.Random(100), e);
}

// Draws of Random(100) after reseeds: a reseed at the same time of day as the
// previous reseed continues the sequence, one at another time starts from
// that clock.
TEST(GameRandom, ReseedInTheSameHundredthContinuesTheDraws) {
  const ClockTime a{10, 30, 15, 25};
  const ClockTime b{10, 30, 15, 26};
  struct Step {
    const ClockTime* reseedAt;  // none: a plain draw
    int draw;
  };
  const Step steps[] = {
      {&a, 45}, {nullptr, 25},  // from 10:30:15.25
      {&a, 59}, {&a, 55},       // the same hundredth: the sequence goes on
      {&b, 97}, {nullptr, 41},  // the next hundredth: its own sequence
      {&a, 45}, {&a, 25},       // back at 10:30:15.25 after another clock
  };
  GameRandom r;
  int i = 0;
  for (const Step& step : steps) {
    if (step.reseedAt != nullptr) r.Reseed(*step.reseedAt);
    EXPECT_EQ(r.Random(100), step.draw) << "step " << i++;
  }
}

TEST(GameRandom, FractionAndBoundsFromStateZero) {
  GameRandom r;
  EXPECT_EQ(r.Random(65535), 0);  // S = 1
  EXPECT_DOUBLE_EQ(r.Fraction(), 0.031379939522594213);
  for (int i = 0; i < 1000; ++i) {
    const int v = r.Random(7);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
  }
}

TEST(ClockTime, DayFractionRoundTrip) {
  const ClockTime t{23, 59, 59, 99};
  const ClockTime back = ClockTime::FromDayFraction(t.DayFraction());
  EXPECT_EQ(back.hours, 23);
  EXPECT_EQ(back.minutes, 59);
  EXPECT_EQ(back.seconds, 59);
  EXPECT_EQ(back.hundredths, 99);
}

TEST(ClockTime, HundredthsRoundTripAndWrapAfterADay) {
  const ClockTime t{9, 30, 15, 42};
  EXPECT_EQ(t.Hundredths(), ((9 * 60 + 30) * 60 + 15) * 100 + 42);
  for (const long long shift : {0LL, ClockTime::kHundredthsPerDay, -ClockTime::kHundredthsPerDay}) {
    const ClockTime back = ClockTime::FromHundredths(t.Hundredths() + shift);
    EXPECT_EQ(back.hours, 9) << shift;
    EXPECT_EQ(back.minutes, 30) << shift;
    EXPECT_EQ(back.seconds, 15) << shift;
    EXPECT_EQ(back.hundredths, 42) << shift;
  }
}

}  // namespace
