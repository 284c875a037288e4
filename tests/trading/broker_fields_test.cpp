/*
 * Checks the conversion between a broker's schedules and the row of texts that edit them.
 * BrokerFieldsOf reads the schedules out as texts, and StoreBrokerFields writes such texts back in
 * the same order, so a position in the row means the same number both ways. Storing goes field by
 * field and stops at the first text that is no number.
 */
#include <gtest/gtest.h>

#include "trading/broker.h"
#include "trading/broker_fields.h"

namespace {

TEST(BrokerFields, TheFieldsShowTheSchedulesInStoringOrder) {
  const BrokerFieldTexts texts = BrokerFieldsOf(BrokerC{});
  EXPECT_EQ(texts, (BrokerFieldTexts{"45", "40", "2000", "0.005", "0.02", "0.04", "0.05", "0.06", "0.07", "80",
                                     "60", "50", "35",   "1.5",   "2",    "2.5",  "3",    "3.5",  "35",   "2"}));
}

TEST(BrokerFields, OkStoresEveryFieldInItsSchedule) {
  BrokerC broker;
  BrokerFieldTexts texts;
  // Each text is its position plus one, all different, so a value stored in the wrong member
  // shows: position 9 holds 10 and must land in the first margin rate.
  for (int k = 0; k < kBrokerFieldCount; ++k) texts[k] = std::to_string(k + 1);
  EXPECT_TRUE(StoreBrokerFields(broker, texts).Stored());
  EXPECT_EQ(broker.StockComm.dStockMin, 1);
  EXPECT_EQ(broker.StockComm.dStockBase, 2);
  EXPECT_EQ(broker.StockComm.dStockPriceForMin, 3);
  EXPECT_EQ(broker.StockComm.dStockComm1, 4);
  EXPECT_EQ(broker.StockComm.dStockComm6, 9);
  EXPECT_EQ(broker.StockMargin.dMarg1, 10);
  EXPECT_EQ(broker.StockMargin.dMarg3, 12);
  EXPECT_EQ(broker.EqOpComm.dEqOpBase, 13);
  EXPECT_EQ(broker.EqOpComm.dEqOpComm5, 18);
  EXPECT_EQ(broker.IdxOpComm.dIdxOpBase, 19);
  EXPECT_EQ(broker.IdxOpComm.dIdxOpComm1, 20);
  EXPECT_EQ(BrokerFieldsOf(broker), texts);
}

TEST(BrokerFields, ALonePointStopsTheStoringAtItsField) {
  BrokerC broker;
  BrokerFieldTexts texts = BrokerFieldsOf(broker);
  texts[0] = "50";    // stock minimum
  texts[4] = "0.03";  // $1.01 - $5
  texts[5] = ".";     // $5.01 - $10: no number
  texts[6] = "0.09";  // $10.01 - $20: not reached
  const BrokerStoreResult result = StoreBrokerFields(broker, texts);
  EXPECT_FALSE(result.Stored());
  // Positions count from 0, so 5 is the sixth text. Fields 0 and 4 before it keep their new
  // values; field 5 keeps its default 0.04 and field 6 its default 0.05, although 0.09 was typed
  // there.
  EXPECT_EQ(result.iFailedField, 5);
  EXPECT_EQ(result.sError, "'.' is not a valid floating point value");
  EXPECT_EQ(broker.StockComm.dStockMin, 50);
  EXPECT_EQ(broker.StockComm.dStockComm2, 0.03);
  EXPECT_EQ(broker.StockComm.dStockComm3, 0.04);
  EXPECT_EQ(broker.StockComm.dStockComm4, 0.05);
}

TEST(BrokerFields, LeavingAnEmptyFieldPutsZeroInIt) {
  EXPECT_EQ(BrokerFieldExit(""), "0");
  EXPECT_EQ(BrokerFieldExit("12"), "12");
}

}  // namespace
