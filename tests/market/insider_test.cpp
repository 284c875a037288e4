/*
 * Checks how an insider's trades change the shares held, their average purchase price and the
 * details of the last trade. The tests set a holding, run a purchase or sale through InsiderTrade
 * and compare the fields; others cover the choice between selling and buying and the saved record.
 */
#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/saved_io.h"
#include "market/insider.h"

namespace {

const DateC kDay{7, 3, 1, 3};

// The new average weighs both lots by shares: (10000 x 20 + 5000 x 23) / 15000 = 21. With no
// shares before or after, the average becomes 0 instead of 0 / 0, and the old 5 is dropped.
TEST(InsiderTest, PurchaseAveragesThePriceToThreeDecimals) {
  struct Case {
    std::int32_t held;
    double average;
    std::int32_t volume;
    double price;
    double expectedAverage;
  } cases[] = {
      {10000, 20.0, 5000, 23.0, 21.0},
      {3, 20.0, 1, 20.4936, 20.123},  // 20.1234 stored as 20.123
      {0, 0.0, 400, 12.125, 12.125},
      {0, 5.0, 0, 9.0, 0.0},  // nothing held and nothing bought
  };
  for (const Case& c : cases) {
    InsiderC insider;
    insider.liRemaining = c.held;
    insider.dAvgAcquiredPrice = c.average;
    insider.InsiderTrade(kDay, c.price, c.volume, kInsiderPurchase);
    EXPECT_DOUBLE_EQ(insider.dAvgAcquiredPrice, c.expectedAverage) << c.held << " " << c.price;
    EXPECT_EQ(insider.liRemaining, c.held + c.volume);
    EXPECT_EQ(insider.enLastKind, kInsiderPurchase);
    EXPECT_EQ(insider.dLastPrice, c.price);
    EXPECT_EQ(insider.liLastVolume, c.volume);
    EXPECT_TRUE(insider.InsiderTradeDate.SameDay(kDay));
  }
}

TEST(InsiderTest, SaleReducesTheHoldingAndKeepsTheAverage) {
  InsiderC insider;
  insider.liRemaining = 15000;
  insider.dAvgAcquiredPrice = 21.0;
  insider.InsiderTrade(kDay, 25.0, 10000, kInsiderSale);
  EXPECT_EQ(insider.liRemaining, 5000);
  EXPECT_EQ(insider.dAvgAcquiredPrice, 21.0);
  EXPECT_EQ(insider.enLastKind, kInsiderSale);
  EXPECT_EQ(insider.liLastVolume, 10000);
}

TEST(InsiderTest, SaleOfMoreThanHeldChangesNothing) {
  InsiderC insider;
  insider.liRemaining = 100;
  insider.dLastPrice = 4.0;
  // A new insider starts with a sale as the last kind, so a purchase is set here to reveal a
  // refused sale that still recorded itself.
  insider.enLastKind = kInsiderPurchase;
  insider.InsiderTrade(kDay, 25.0, 101, kInsiderSale);
  EXPECT_EQ(insider.liRemaining, 100);
  EXPECT_EQ(insider.dLastPrice, 4.0);
  EXPECT_EQ(insider.enLastKind, kInsiderPurchase);
  EXPECT_FALSE(insider.InsiderTradeDate.SameDay(kDay));
}

// Both comparisons are strict: the price must exceed the average and the holding must exceed the
// volume, otherwise the answer is a purchase.
TEST(InsiderTest, SellsOnlyAtAProfitWithMoreSharesThanTheTrade) {
  InsiderC insider;
  insider.dAvgAcquiredPrice = 20.0;
  insider.liRemaining = 10000;
  EXPECT_EQ(insider.SaleOrPurchase(21.0, 9999), kInsiderSale);
  EXPECT_EQ(insider.SaleOrPurchase(21.0, 10000), kInsiderPurchase);  // holds exactly the volume
  EXPECT_EQ(insider.SaleOrPurchase(20.0, 100), kInsiderPurchase);    // no profit
}

TEST(InsiderTest, RecordRoundTripsAtItsSize) {
  InsiderC insider;
  EXPECT_EQ(insider.sInsiderName, "No name yet");
  EXPECT_EQ(insider.enLastKind, kInsiderSale);
  insider.sInsiderName = "A. Person with a rather long name";  // cut to 30
  insider.dAvgAcquiredPrice = 21.5;
  insider.liRemaining = 42;
  insider.InsiderTradeDate = kDay;
  insider.dLastPrice = 22.0;
  insider.liLastVolume = 7;
  BinaryWriter out;
  SaveSaved(out, insider);
  // The size stays fixed although the name is longer than its field.
  ASSERT_EQ(out.Data().size(), kInsiderRecordSize);
  BinaryReader in(out.Data());
  InsiderC copy;
  LoadSaved(in, copy);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(copy.sInsiderName, "A. Person with a rather long n");
  EXPECT_EQ(copy.dAvgAcquiredPrice, 21.5);
  EXPECT_EQ(copy.liRemaining, 42);
  EXPECT_TRUE(copy.InsiderTradeDate.SameDay(kDay));
  EXPECT_EQ(copy.enLastKind, kInsiderSale);
  EXPECT_EQ(copy.dLastPrice, 22.0);
  EXPECT_EQ(copy.liLastVolume, 7);
}

}  // namespace
