/*
 * Runs ProcessTradeRecords over a margin position and checks the weekly margin call. Each test
 * adds a filled long record, sets the last price, the cash and the weekday, and processes the
 * records. The outcome is read back from the same record, the cash balance and the commentary kept
 * by the host. The weekday must be set before processing, because calls are made on Thursdays.
 */
#include <gtest/gtest.h>

#include "core/date.h"
#include "game/margin.h"
#include "support/trading_fixture.h"

namespace {

class MarginCalls : public TradingTest {
 protected:
  // 1000 shares bought on margin at 10.00: margin 5000, loan 5000.
  TradeRecordC& MarginPosition() {
    // The reference stays bound to the record that is processed, so the tests read the results
    // through it.
    TradeRecordC& r = AddRecord(tkLongEquity, 1000, 10.0);
    r.bOpenFilled = 1;
    r.dOpenComm = 80.0;
    r.dMargin = 5000.0;
    r.dLoan = 5000.0;
    return r;
  }
};

TEST_F(MarginCalls, CallPaidFromCashThenNoCallTheNextWeek) {
  TradeRecordC& r = MarginPosition();
  StockOf(0).dLastTrade = 8.0;
  Cash() = 3000.0;
  SetWeekday(DateC::kThursday);
  // At 8.00 the shares are worth 8000 and support a loan of 4000. The other 1000 of the 5000 loan
  // is called, which moves from cash to margin.
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.dMargin, 6000.0);
  EXPECT_EQ(r.dLoan, 4000.0);
  EXPECT_EQ(Cash(), 2000.0);
  EXPECT_EQ(r.bFinished, 0);
  ASSERT_EQ(host.commentary.size(), 1u);
  EXPECT_EQ(host.commentary[0], "Margin call of $ 1000 on 1000 ALD. Amount taken from available cash.");

  // Seven days on it is Thursday again. The price is still 8.00 and the loan already 4000, so
  // nothing more is due.
  for (int i = 0; i < 7; ++i) state->Timer->Today.NextDay();
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.dMargin, 6000.0);
  EXPECT_EQ(Cash(), 2000.0);
  EXPECT_EQ(host.commentary.size(), 1u);
}

TEST_F(MarginCalls, CallTheCashCannotMeetSellsThePositionOut) {
  TradeRecordC& r = MarginPosition();
  StockOf(0).dLastTrade = 8.0;
  // The call is 1000 as above. The 500 in cash is not taken as part payment; the whole position
  // goes.
  Cash() = 500.0;
  SetWeekday(DateC::kThursday);
  SetFillGate(false);  // the sell-out needs no fill gate
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.bFinished, 1);
  EXPECT_EQ(r.enTradeKind, tkSellStock);
  EXPECT_EQ(r.liSecQuantity, 1000);
  EXPECT_EQ(r.dSecPrice, 8.0);
  EXPECT_TRUE(r.SecDate.SameDay(state->Timer->Today));
  // Proceeds 8000 less the commission of 80 and the loan of 5000.
  EXPECT_EQ(r.dSecComm, 80.0);
  EXPECT_EQ(Cash(), 500.0 + 8000.0 - 80.0 - 5000.0);
  // This comes to -2160: both commissions count against the gain, while the loan does not, as it
  // only affects cash.
  EXPECT_EQ(state->PersonalInfo->dCapGains, 8000.0 - 80.0 - 80.0 - 10000.0);
  EXPECT_EQ(state->PersonalInfo->iLosingTrades, 1);
  ASSERT_EQ(host.commentary.size(), 2u);
  // The sale is reported before the margin call that caused it.
  EXPECT_EQ(host.commentary[0], "Sold 1000 ALD at $ 8   Received: $ 8000  Comm: $ 80  Loss: $ 2160");
  EXPECT_EQ(host.commentary[1], "Margin call of $ 1000 on 1000 ALD. Insufficient funds, so stock will be sold out.");
  EXPECT_EQ(state->Ticker->sText, "1000ALD8");
}

TEST_F(MarginCalls, NoCashAtAllSellsOutEvenForASmallCall) {
  TradeRecordC& r = MarginPosition();
  StockOf(0).dLastTrade = 9.9;
  Cash() = 0.0;
  SetWeekday(DateC::kThursday);
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.bFinished, 1);
}

TEST_F(MarginCalls, OnlyOnThursdaysAndOnlyWhenThePriceFell) {
  TradeRecordC& r = MarginPosition();
  StockOf(0).dLastTrade = 8.0;
  SetWeekday(DateC::kFriday);
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.dMargin, 5000.0);

  SetWeekday(DateC::kThursday);
  StockOf(0).dLastTrade = 10.5;
  state->Broker->StockMargin.dMarg3 = 100.0;  // harsh rates do not matter above the purchase price
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.dMargin, 5000.0);
  EXPECT_TRUE(host.commentary.empty());
  EXPECT_TRUE(host.codes.empty());
}

TEST_F(MarginCalls, BelowMarginPricesTheWholeValueSupportsTheLoan) {
  // Bought at 2.00 with a loan of 400; at 1.40 the 1000 shares support 1400.
  TradeRecordC& r = AddRecord(tkLongEquity, 1000, 2.0);
  r.bOpenFilled = 1;
  r.dMargin = 1600.0;
  r.dLoan = 400.0;
  StockOf(0).dLastTrade = 1.4;
  SetWeekday(DateC::kThursday);
  ProcessTradeRecords(*state, context);
  EXPECT_TRUE(host.commentary.empty());

  r.dMargin = 400.0;
  r.dLoan = 1600.0;  // carried 1600, supported 1400: a call of 200
  // The weekday is still Thursday, so this second run makes a call on the changed record. Cash is
  // not set here, so the fixture's balance has to cover the 200.
  ProcessTradeRecords(*state, context);
  EXPECT_DOUBLE_EQ(r.dLoan, 1400.0);
  ASSERT_EQ(host.commentary.size(), 1u);
  EXPECT_EQ(host.commentary[0], "Margin call of $ 200 on 1000 ALD. Amount taken from available cash.");
}

}  // namespace
