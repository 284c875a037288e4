#include <gtest/gtest.h>

#include "trading/commission_share.h"
#include "trading/trade_record.h"

namespace {

TEST(CommissionShare, PartRoundsUpToATwentiethAndNoWholeOwesNothing) {
  EXPECT_DOUBLE_EQ(CommissionShare(65.0, 500, 200), 26.0);
  EXPECT_DOUBLE_EQ(CommissionShare(45.0, 700, 100), 6.45);  // 6.428...
  EXPECT_DOUBLE_EQ(CommissionShare(45.0, 0, 100), 0.0);
}

TEST(CommissionShare, TheWholeOpeningQuantityTakesTheCommissionUnrounded) {
  TradeRecordC record;
  record.liQuantity = 300;
  record.dOpenComm = 45.01;
  EXPECT_DOUBLE_EQ(OpeningCommissionShare(record, 300), 45.01);
  EXPECT_DOUBLE_EQ(OpeningCommissionShare(record, 100), 15.05);  // 15.003...
}

}  // namespace
