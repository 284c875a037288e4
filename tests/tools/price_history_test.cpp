/*
 * Generates price histories from a last day, a price, a volatility, a trend and a volume, and
 * checks the records and summary spans that come back. Daily and monthly records both run from the
 * newest at index 0 to the oldest at the end, and the tests index them by that order. Randomness
 * comes from a state set by the caller, so each expectation is checked on a repeatable history.
 */
#include "market_maker/price_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "core/game_random.h"
#include "description_fixture.h"

namespace {

struct HistoryCase {
  const char* what;
  DateC lastDay;
  double price, volatility, trend;
  std::int32_t volume;
};

// The calendar and the generator are made anew on each call, so nothing carries over from one
// history to the next and the state alone decides the draws.
PriceHistory Generate(const HistoryCase& c, std::uint32_t state) {
  NewGameCalendar calendar;
  GameRandom random;
  random.S = state;
  return GeneratePriceHistory({c.lastDay, c.price, c.volatility, c.trend, c.volume}, calendar.timer, random);
}

class PriceHistories : public ::testing::TestWithParam<HistoryCase> {};

// The newest close is the given price, the records follow the trend over the
// years, and the day's volume stays around the given one.
TEST_P(PriceHistories, FollowPriceTrendAndVolume) {
  const HistoryCase& c = GetParam();
  const PriceHistory h = Generate(c, 12345);
  EXPECT_EQ(h.daily[0].dClose, c.price);
  EXPECT_EQ(h.lastTrade, c.price);
  EXPECT_TRUE(h.daily[0].Date.SameDay(c.lastDay));
  EXPECT_TRUE(h.monthly[0].Date.SameDay(c.lastDay));

  // The bounds apply only to strong trends: the rising case at 40 must begin below 24, and the
  // falling case at 12.5 above 20. Trends of 0, 5 and -5 are not checked here.
  const double oldest = h.monthly.back().dClose;
  if (c.trend >= 30) {
    EXPECT_LT(oldest, c.price * 0.6) << "a rising trend starts lower";
  }
  if (c.trend <= -30) {
    EXPECT_GT(oldest, c.price * 1.6) << "a falling trend starts higher";
  }

  double shares = 0;
  for (const TradeStatsC& d : h.daily) {
    // An eighth is the lowest price allowed, which matters most for the 0.25 stock with a
    // volatility of 10.
    EXPECT_GE(d.dLow, 0.125);
    EXPECT_LE(d.dLow, d.dClose);
    EXPECT_LE(d.dClose, d.dHigh);
    EXPECT_EQ(d.liVolume % 100, 0);
    shares += d.liVolume;
  }
  const double mean = shares / kDailyRecordCount;
  // The extra 100 shares, one lot, give room to small volumes: a volume of 100 allows a mean
  // between 50 and 350, one of 20000 between 10000 and 50100.
  EXPECT_GT(mean, 0.5 * c.volume);
  EXPECT_LT(mean, 2.5 * c.volume + 100);
}

// The last argument of DateC is the weekday, with 5 for Thursday and 6 for Friday; the record
// dates are counted back from it.
INSTANTIATE_TEST_SUITE_P(Cases, PriceHistories,
                         ::testing::Values(HistoryCase{"rising", DateC(13, 3, 6, 6), 40.0, 1.5, 40, 20000},
                                           HistoryCase{"falling", DateC(13, 3, 6, 6), 12.5, 2.5, -40, 5000},
                                           HistoryCase{"wild_penny_stock", DateC(13, 3, 6, 6), 0.25, 10, 0, 100},
                                           HistoryCase{"first_day_of_a_year", DateC(2, 1, 7, 2), 75.125, 1, 5, 1000000},
                                           HistoryCase{"after_christmas", DateC(26, 12, 6, 5), 18.0, 2, -5, 30000}),
                         [](const ::testing::TestParamInfo<HistoryCase>& info) {
                           // GoogleTest builds the test name from this text, so it must be unique
                           // among the cases and hold only letters, digits and underscores.
                           return std::string(info.param.what);
                         });

TEST(PriceHistories, DependOnlyOnTheRandomState) {
  const HistoryCase c{"", DateC(13, 3, 6, 6), 25.0, 2, 10, 10000};
  const PriceHistory a = Generate(c, 1), b = Generate(c, 1), other = Generate(c, 2);
  int differing = 0;
  for (std::size_t i = 0; i < kDailyRecordCount; ++i) {
    EXPECT_EQ(a.daily[i].dHigh, b.daily[i].dHigh);
    EXPECT_EQ(a.daily[i].dLow, b.daily[i].dLow);
    EXPECT_EQ(a.daily[i].liVolume, b.daily[i].liVolume);
    // The comparison adds 0 or 1. Two states may give the same high on some days by chance, so the
    // test asks for more than 50 differences and not for all.
    differing += a.daily[i].dHigh != other.daily[i].dHigh;
  }
  EXPECT_GT(differing, 50);
}

TEST(PriceHistories, SkipWeekendsAndChristmas) {
  // 26 December of year 6 is a Friday here: the day before it is a holiday
  // and the record before is Wednesday the 24th.
  const PriceHistory h = Generate({"", DateC(26, 12, 6, 6), 18.0, 2, 0, 3000}, 9);
  EXPECT_EQ(h.daily[0].Date.sText, "Fri  Dec 26, 006");
  EXPECT_EQ(h.daily[1].Date.sText, "Wed  Dec 24, 006");
  EXPECT_EQ(h.daily[3].Date.sText, "Mon  Dec 22, 006");
  EXPECT_EQ(h.daily[4].Date.sText, "Fri  Dec 19, 006");
  // 29 and 30 November are a weekend here, so November's record is dated on the last trading day,
  // the 28th.
  EXPECT_EQ(h.monthly[1].Date.sText, "Fri  Nov 28, 006");
}

TEST(PriceHistories, SpansAgreeWithTheRecords) {
  // Thursday 8 January of year 7: the week runs Monday to Thursday, the year
  // from Thursday the 1st, and the 52 weeks from the middle of January of
  // year 6.
  const PriceHistory h = Generate({"", DateC(8, 1, 7, 5), 30.0, 2, 0, 10000}, 4);
  // Recomputes a span from the newest daily records. The high starts at 0 and the low at 1e9, so
  // the first record replaces both, and the close is that of the newest day.
  const auto span = [&h](std::size_t days) {
    SpanStats s{0, 1e9, h.daily[0].dClose, 0};
    for (std::size_t i = 0; i < days; ++i) {
      s.dHigh = std::max(s.dHigh, h.daily[i].dHigh);
      s.dLow = std::min(s.dLow, h.daily[i].dLow);
      s.liVolume += h.daily[i].liVolume;
    }
    return s;
  };
  // Four records cover Monday the 5th to Thursday the 8th. Six add Thursday the 1st and Friday the
  // 2nd, so New Year's Day counts as a trading day.
  for (const auto& [stats, days] : {std::pair{h.week, 4}, std::pair{h.year, 6}}) {
    const SpanStats expected = span(static_cast<std::size_t>(days));
    EXPECT_EQ(stats.dHigh, expected.dHigh);
    EXPECT_EQ(stats.dLow, expected.dLow);
    EXPECT_EQ(stats.dClose, 30.0);
    EXPECT_EQ(stats.liVolume, expected.liVolume);
  }
  // The last day lies in January, so the year so far and the newest monthly record cover the same
  // days.
  EXPECT_EQ(h.year.liVolume, h.monthly[0].liVolume);
  // January of year 7 and February to December of year 6 lie wholly inside.
  std::int64_t wholeMonths = 0;
  for (std::size_t i = 0; i < 12; ++i) wholeMonths += h.monthly[i].liVolume;
  EXPECT_GE(h.fiftyTwoWeeks.liVolume, wholeMonths);
  // Record 12 is January of year 6, which the 52 weeks cut in two, so its volume can only serve as
  // an upper bound.
  EXPECT_LE(h.fiftyTwoWeeks.liVolume, wholeMonths + h.monthly[12].liVolume);
}

}  // namespace
