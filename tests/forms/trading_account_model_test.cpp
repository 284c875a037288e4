// The Trading Account Statement's model: Cancel asks about the order it
// finds, and withdraws only that order, as it was when asked.
#include <gtest/gtest.h>

#include "forms/trading_account_model.h"
#include "game/game_session.h"
#include "market/company.h"
#include "support/recording_host.h"

namespace {
// Exercises the cancelling of an order in two steps: AskCancel looks the order up by its serial on
// the statement and returns the question, and Cancel takes that answer back and withdraws the
// order if it still stands as it did. The steps are apart because the game can move on while the
// question is open. Records are added first and Refresh called after, so that the statement lists
// them. Host, session and account must stay declared in this order, as each is built from the one
// before.
class TradingAccountModelTest : public ::testing::Test {
 protected:
  TradingAccountModelTest() {
    auto company = std::make_unique<CompanyC>(session.context);
    company->sName = "Alder Holdings";
    company->Stock.sSymbol = "ALD";
    for (auto& day : company->Stock.DailyRecords) day.dClose = 15.0;
    company->Stock.dLastTrade = 15.0;
    session.State().Companies.push_back(std::move(company));
  }
  // The reference returned stays good when more records are added, since the list holds pointers
  // and the records themselves do not move.
  TradeRecordC& AddBuy(std::int32_t shares, bool filled) {
    auto record = std::make_unique<TradeRecordC>();
    record->sSecurity = "Alder Holdings";
    record->sSymbol = "ALD";
    record->liQuantity = shares;
    record->dPrice = 15.0;
    record->bOpenFilled = filled ? 1 : 0;
    session.State().TradeRecords.push_back(std::move(record));
    return *session.State().TradeRecords.back();
  }

  RecordingHost host;
  GameSession session{host};
  TradingAccountModel account{session};
};
}  // namespace

TEST_F(TradingAccountModelTest, CancelAsksThenWithdrawsTheWaitingOrder) {
  TradeRecordC& order = AddBuy(100, false);
  account.Refresh();
  const TradingAccountModel::CancelAsk asked = account.AskCancel(order.Serial());
  EXPECT_EQ(asked.step, TradingAccountModel::CancelAsk::Step::Ask);
  // rfind from position 0 can match only at the very start, so this checks how the question begins
  // and leaves the rest of the text open.
  EXPECT_EQ(asked.sText.rfind("Do you want to cancel the purchase of \n100 ALD shares at 15", 0), 0u) << asked.sText;
  EXPECT_FALSE(asked.bSecondary);
  EXPECT_TRUE(account.Cancel(asked).bDone);
  EXPECT_EQ(order.bFinished, 1);
  // The statement is built again: the order is no longer listed.
  EXPECT_FALSE(account.Statement().HasUnfilledOrders());
}

TEST_F(TradingAccountModelTest, AnOrderNotListedIsGoneAndOneFilledMeanwhileIsRefused) {
  TradeRecordC& position = AddBuy(100, true);
  TradeRecordC& order = AddBuy(50, false);
  account.Refresh();
  // A filled purchase is a position, no longer a waiting order, so it gets the same answer as a
  // serial that is not listed.
  EXPECT_EQ(account.AskCancel(position.Serial()).step, TradingAccountModel::CancelAsk::Step::Gone);
  EXPECT_EQ(account.AskCancel(order.Serial() + 1000).step, TradingAccountModel::CancelAsk::Step::Gone);
  const TradingAccountModel::CancelAsk asked = account.AskCancel(order.Serial());
  ASSERT_EQ(asked.step, TradingAccountModel::CancelAsk::Step::Ask);
  // A day step fills the order while the question is open.
  order.bOpenFilled = 1;
  const ActionResult result = account.Cancel(asked);
  EXPECT_FALSE(result.bDone);
  EXPECT_FALSE(result.sMessage.empty());
  // The refusal must leave the record unfinished, or the shares just bought would be closed along
  // with the order.
  EXPECT_EQ(order.bFinished, 0);
  EXPECT_EQ(order.bOpenFilled, 1);
}
