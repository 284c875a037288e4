#include <gtest/gtest.h>

#include "game/confirmation_mail.h"
#include "trading/trade_record.h"

namespace {

struct MailCase {
  const char* name;
  std::uint8_t kind;
  std::uint8_t openFilled, finished;
  std::int32_t quantity, secQuantity;
  bool expiresAfterSecDate;
  bool mailed;
  bool closingFlag;  // which flag the mail sets
};

class MailSelectionTest : public ::testing::TestWithParam<MailCase> {};

TEST_P(MailSelectionTest, MailsEachCompletedTradeOnce) {
  const MailCase c = GetParam();
  std::vector<std::unique_ptr<TradeRecordC>> records;
  auto record = std::make_unique<TradeRecordC>();
  record->enTradeKind = c.kind;
  record->bOpenFilled = c.openFilled;
  record->bFinished = c.finished;
  record->liQuantity = c.quantity;
  record->liSecQuantity = c.secQuantity;
  record->SecDate = DateC(20, 3, 0, 6);
  record->ExpiryDate = c.expiresAfterSecDate ? DateC(27, 3, 0, 6) : DateC(20, 3, 0, 6);
  records.push_back(std::move(record));

  const std::vector<TradeRecordC*> mailed = DispatchConfirmationMail(records);
  ASSERT_EQ(mailed.size(), c.mailed ? 1u : 0u) << c.name;
  const TradeRecordC& r = *records[0];
  EXPECT_EQ(r.bOpenMailed, c.mailed && !c.closingFlag ? 1 : 0) << c.name;
  EXPECT_EQ(r.bSecMailed, c.mailed && c.closingFlag ? 1 : 0) << c.name;
  EXPECT_TRUE(DispatchConfirmationMail(records).empty()) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Records, MailSelectionTest,
    ::testing::Values(
        MailCase{"filled purchase", tkLongEquity, 1, 0, 500, 0, true, true, false},
        MailCase{"bought option", tkLongOption, 1, 0, 5, 0, true, true, false},
        MailCase{"written option", tkShortOption, 1, 0, 5, 0, true, true, false},
        MailCase{"unfilled order", tkLongEquity, 0, 0, 500, 0, true, false, false},
        MailCase{"lapsed order", tkLongEquity, 0, 1, 500, 0, true, false, false},
        MailCase{"option expired worthless", tkLongOption, 1, 1, 5, 0, true, false, false},
        MailCase{"sold in full", tkSellStock, 1, 1, 500, 500, true, true, true},
        MailCase{"sale pending", tkSellStock, 1, 0, 500, 0, true, false, false},
        MailCase{"closing sale", tkClosingSale, 1, 1, 5, 5, true, true, true},
        MailCase{"closing purchase", tkClosingPurchase, 1, 1, 5, 5, false, true, true},
        MailCase{"exercise before expiry", tkExerciseCall, 1, 1, 5, 5, true, true, true},
        MailCase{"assignment at expiry", tkPutTo, 1, 1, 5, 5, false, false, false},
        MailCase{"partial close", tkClosingSale, 1, 1, 5, 3, true, false, false}));

TEST(MailSelectionTest, RecordsAreMailedInListOrder) {
  std::vector<std::unique_ptr<TradeRecordC>> records;
  for (std::int32_t quantity : {300, 100, 200}) {
    auto r = std::make_unique<TradeRecordC>();
    r->bOpenFilled = 1;
    r->liQuantity = quantity;
    records.push_back(std::move(r));
  }
  const std::vector<TradeRecordC*> mailed = DispatchConfirmationMail(records);
  ASSERT_EQ(mailed.size(), 3u);
  EXPECT_EQ(mailed[0]->liQuantity, 300);
  EXPECT_EQ(mailed[2]->liQuantity, 200);
}

}  // namespace
