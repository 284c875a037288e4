#include <gtest/gtest.h>

#include "game/notification_codes.h"
#include "support/trading_fixture.h"

namespace {

using OrderExecution = TradingTest;

TEST_F(OrderExecution, BuyCheckHoldsThePriceWithinTheBand) {
  TradeRecordC& r = AddRecord(tkLongEquity, 100, 20.0);
  r.dPriceLimit = 23.5;
  // The lowest price of the band, 0.95 x 25 = 23.75, is above the limit of 23.5, so the check
  // fails and must leave the price untouched. A limit of 0 means that there is none.
  EXPECT_FALSE(StockBuyCheck(r, StockOf(0)));
  EXPECT_EQ(r.dPrice, 20.0);
  r.dPriceLimit = 0.0;
  EXPECT_TRUE(StockBuyCheck(r, StockOf(0)));
  EXPECT_EQ(r.dPrice, 23.75);  // 0.95 x 25

  r.dPrice = 30.0;
  EXPECT_TRUE(StockBuyCheck(r, StockOf(0)));
  EXPECT_EQ(r.dPrice, 26.25);  // 1.05 x 25
  r.dPrice = 25.9;             // inside the band: kept as it is
  EXPECT_TRUE(StockBuyCheck(r, StockOf(0)));
  EXPECT_EQ(r.dPrice, 25.9);
}

TEST_F(OrderExecution, SellCheckRoundsMovedPrices) {
  TradeRecordC& r = AddRecord(tkSellStock, 100, 10.0);
  r.sSymbol = "BIR";
  r.dPriceLimit = 9.0;
  // For a sale the limit is a floor: the asked 10.0 would have to come down to 8.5, which is below
  // 9.0, so the check fails and the price stays.
  EXPECT_FALSE(StockSellCheck(r, StockOf(1)));
  EXPECT_EQ(r.dSecPrice, 10.0);
  r.dPriceLimit = 0.0;
  EXPECT_TRUE(StockSellCheck(r, StockOf(1)));
  EXPECT_EQ(r.dSecPrice, 8.5);  // 8.40 raised to the next eighth

  // At and below 3.00 a moved price goes to twentieths: 1.05 x 2.02 = 2.121.
  SetCloses(StockOf(1), 2.02);
  r.dSecPrice = 3.0;
  EXPECT_TRUE(StockSellCheck(r, StockOf(1)));
  // 2.121 is 42.42 twentieths, raised to 43, which is 2.15.
  EXPECT_DOUBLE_EQ(r.dSecPrice, 2.15);
}

TEST_F(OrderExecution, MarketReferenceIsTheMeanOfRecordsTwoToSix) {
  StockC& stock = StockOf(0);
  // The outer values of 99 would pull the mean away from 12 if the window slipped by one record at
  // either end: only indexes 1 to 5 count, and (10 + 11 + 12 + 13 + 14) / 5 = 12.
  const double closes[] = {99.0, 10.0, 11.0, 12.0, 13.0, 14.0, 99.0};
  for (std::size_t k = 0; k < 7; ++k) stock.DailyRecords[k].dClose = closes[k];
  EXPECT_DOUBLE_EQ(MarketReference(stock), 12.0);
}

TEST_F(OrderExecution, CashPurchaseFillsAndIsRecordedEverywhere) {
  SetCloses(StockOf(0), 15.0);
  TradeRecordC& r = AddRecord(tkLongEquity, 500, 15.0);
  // Copied before the pass, so that the later comparison shows that the pass did not move the date
  // of the newest daily record.
  const DateC dayEnded = StockOf(0).DailyRecords[0].Date;
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.bOpenFilled, 1);
  EXPECT_EQ(r.dOpenComm, 65.0);
  // 500 x 15 = 7500 plus the commission of 65 gives 7565. The loan stays 0 because the order named
  // no margin.
  EXPECT_EQ(Cash(), 10000.0 - 7565.0);
  EXPECT_EQ(r.dLoan, 0.0);
  EXPECT_EQ(state->Broker->dTotalCommission, 65.0);
  // The ticker text is quantity, symbol and price run together, and the same text goes to the
  // front of the history.
  EXPECT_EQ(state->Ticker->sText, "500ALD15");
  EXPECT_EQ(state->Ticker->History[0], "500ALD15");
  EXPECT_EQ(StockOf(0).dLastTrade, 15.0);
  EXPECT_EQ(StockOf(0).DailyRecords[0].liVolume, 500);
  // The fill belongs to the day that has just ended; the month takes today.
  EXPECT_TRUE(StockOf(0).DailyRecords[0].Date.SameDay(dayEnded));
  EXPECT_TRUE(StockOf(0).MonthlyRecords[0].Date.SameDay(state->Timer->Today));
  ASSERT_EQ(host.commentary.size(), 1u);
  EXPECT_EQ(host.commentary[0], "Purchased 500 ALD at $ 15   Paid: $ 7500  Comm: $ 65");
  EXPECT_EQ(host.codes, std::vector<int>{kTradeListChangedCode});
}

TEST_F(OrderExecution, CashShortOrdersWaitOrFillInPart) {
  SetCloses(StockOf(0), 150.0);
  TradeRecordC& allOrNone = AddRecord(tkLongEquity, 100, 150.0);
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(allOrNone.bOpenFilled, 0);
  EXPECT_EQ(Cash(), 10000.0);

  // 500 at 15 costs 7565; (5000 - 65) / 15 = 329, lowered to 300.
  allOrNone.bFinished = 1;
  SetCloses(StockOf(0), 15.0);
  Cash() = 5000.0;
  TradeRecordC& anyPart = AddRecord(tkLongEquity, 500, 15.0);
  anyPart.enFillHow = fhAnyPart;
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(anyPart.bOpenFilled, 1);
  EXPECT_EQ(anyPart.liQuantity, 300);
  EXPECT_EQ(anyPart.dOpenComm, 55.0);
  EXPECT_EQ(Cash(), 5000.0 - 4555.0);
  // The fill is told with the quantity ordered.
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(host.events[0].serial, anyPart.Serial());
  EXPECT_EQ(host.events[0].ordered, 500);
}

TEST_F(OrderExecution, AnyPartNeedsAWholeLot) {
  SetCloses(StockOf(0), 15.0);
  // A lot of 100 costs 1545; with 1540 nothing fills and the order waits.
  Cash() = 1540.0;
  TradeRecordC& r = AddRecord(tkLongEquity, 500, 15.0);
  r.enFillHow = fhAnyPart;
  ProcessTradeRecords(*state, context);
  // Reckoned as for the part fill of the same order above, (1540 - 65) / 15 is about 98, which
  // holds no whole hundred. The quantity must stay at 500 so that the order can still fill in full
  // later.
  EXPECT_EQ(r.bOpenFilled, 0);
  EXPECT_EQ(r.liQuantity, 500);
  EXPECT_EQ(Cash(), 1540.0);
  EXPECT_TRUE(host.commentary.empty());
}

// An order far above the cash fills the most lots the cash pays for with
// their own commission, not with the whole order's.
TEST_F(OrderExecution, AnyPartOfAnOrderFarAboveTheCashFillsWhatTheCashBuys) {
  SetCloses(StockOf(0), 15.0);
  TradeRecordC& r = AddRecord(tkLongEquity, 250000, 15.0);
  r.enFillHow = fhAnyPart;
  const BrokerC& broker = *state->Broker;
  ASSERT_GT(broker.StockCommission(250000, 15.0), Cash());  // more than the cash
  ASSERT_GT(700 * 15.0 + broker.StockCommission(700, 15.0), Cash());
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.bOpenFilled, 1);
  EXPECT_EQ(r.liQuantity, 600);
  EXPECT_EQ(r.dOpenComm, broker.StockCommission(600, 15.0));
  EXPECT_EQ(Cash(), 10000.0 - 9000.0 - r.dOpenComm);
}

TEST_F(OrderExecution, AnyPartFillOfAMarginOrderIsACashPurchase) {
  SetCloses(StockOf(0), 10.0);
  TradeRecordC& r = AddRecord(tkLongEquity, 1000, 10.0);
  r.enFillHow = fhAnyPart;
  r.dMargin = 5000.0;
  r.dLoan = 5000.0;
  // The cash meets neither the margin nor the cost: (3000 - 80) / 10 = 292, so 200 shares.
  Cash() = 3000.0;
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.bOpenFilled, 1);
  EXPECT_EQ(r.liQuantity, 200);
  // Margin and loan were agreed for 1000 shares and no longer fit the 200 bought, so both are
  // cleared and the cash pays the full 2000 plus 45.
  EXPECT_EQ(r.dMargin, 0.0);
  EXPECT_EQ(r.dLoan, 0.0);
  EXPECT_EQ(r.dOpenComm, 45.0);
  EXPECT_EQ(Cash(), 3000.0 - 2045.0);
}

TEST_F(OrderExecution, MarginPurchaseTakesTheMarginTheFillPriceRequires) {
  SetCloses(StockOf(0), 10.0);
  TradeRecordC& r = AddRecord(tkLongEquity, 1000, 10.0);
  r.dMargin = 7000.0;  // more than the minimum: only the minimum is put up
  r.dLoan = 3000.0;
  Cash() = 7000.0;
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.bOpenFilled, 1);
  // The minimum is half of 10000, and the loan grows to 5000 so that both still add up to the
  // price. The cash of 7000 would not have covered the margin of 7000 plus the commission of 80,
  // so the order fills only because the lower margin is used.
  EXPECT_EQ(r.dMargin, 5000.0);
  EXPECT_EQ(r.dLoan, 5000.0);
  EXPECT_EQ(r.dOpenComm, 80.0);
  EXPECT_EQ(Cash(), 7000.0 - 5080.0);
}

TEST_F(OrderExecution, MarginOrderBelowMarginPricesBecomesACashPurchase) {
  SetCloses(StockOf(0), 1.4);
  TradeRecordC& r = AddRecord(tkLongEquity, 1000, 1.4);
  r.dMargin = 500.0;
  r.dLoan = 900.0;
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.bOpenFilled, 1);
  // At 1.4 a share no margin is possible, so the 900 that was to be borrowed comes out of the cash
  // as well: 1400 plus 45.
  EXPECT_EQ(r.dMargin, 0.0);
  EXPECT_EQ(r.dLoan, 0.0);
  EXPECT_DOUBLE_EQ(Cash(), 10000.0 - 1400.0 - 45.0);
}

TEST_F(OrderExecution, ShutGateLeavesOnlyTheCheckedPrice) {
  TradeRecordC& r = AddRecord(tkLongEquity, 100, 20.0);
  SetFillGate(false);
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.bOpenFilled, 0);
  // The price check runs even when the gate is shut, so 20 still moves up to the band's lower
  // edge, 23.75. That change to the record is why the list code is sent although nothing was
  // bought.
  EXPECT_EQ(r.dPrice, 23.75);
  EXPECT_EQ(Cash(), 10000.0);
  EXPECT_EQ(host.codes, std::vector<int>{kTradeListChangedCode});
  // The next day starts from the moved price; an unchanged record sends nothing.
  host.codes.clear();
  SetFillGate(false);
  ProcessTradeRecords(*state, context);
  EXPECT_TRUE(host.codes.empty());
}

TEST_F(OrderExecution, LapsedOrdersFinishOrFallBack) {
  TradeRecordC& dayOrder = AddRecord(tkLongEquity, 100, 25.0);
  dayOrder.enTimeLimit = tlDay;
  dayOrder.OpenDate = DateC(13, 1, 0, 2);  // Monday; today is Wednesday
  TradeRecordC& sale = AddRecord(tkSellStock, 100, 25.0);
  sale.SecDate = DateC(10, 12, -1, 3);  // 36 days ago
  sale.dSecComm = 45.0;
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(dayOrder.bFinished, 1);
  EXPECT_EQ(dayOrder.bOpenFilled, 0);
  EXPECT_EQ(sale.bFinished, 0);
  EXPECT_EQ(sale.enTradeKind, tkLongEquity);
  EXPECT_EQ(sale.liSecQuantity, 0);
  EXPECT_EQ(sale.dSecComm, 0.0);
  EXPECT_EQ(Cash(), 10000.0);
  // Each told as a lapse, with why.
  ASSERT_EQ(host.events.size(), 2u);
  EXPECT_EQ(host.events[0].kind, GameEventKind::Lapse);
  EXPECT_EQ(host.events[0].serial, dayOrder.Serial());
  EXPECT_EQ(host.events[0].lapse, LapseReason::DayEnded);
  EXPECT_EQ(host.events[1].serial, sale.Serial());
  EXPECT_EQ(host.events[1].lapse, LapseReason::TooOld);
}

TEST_F(OrderExecution, ASaleOfMoreSharesThanHeldLapses) {
  TradeRecordC& sale = AddRecord(tkSellStock, 100, 25.0);
  sale.liSecQuantity = 150;
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(sale.enTradeKind, tkLongEquity);
  ASSERT_EQ(host.events.size(), 1u);
  EXPECT_EQ(host.events[0].kind, GameEventKind::Lapse);
  EXPECT_EQ(host.events[0].lapse, LapseReason::NotHeld);
}

TEST_F(OrderExecution, FullCashSaleBooksTheGainAndFinishes) {
  TradeRecordC& r = AddRecord(tkSellStock, 100, 25.0);
  r.dPrice = 20.0;
  r.dOpenComm = 45.0;
  ProcessTradeRecords(*state, context);
  // Proceeds 2500, sale commission 46 (value 2500 above 2000: 100 x 0.06 + 40).
  EXPECT_EQ(r.bFinished, 1);
  // A complete sale keeps its sale kind; the record returns to tkLongEquity only when shares are
  // left.
  EXPECT_EQ(r.enTradeKind, tkSellStock);
  EXPECT_EQ(r.dSecComm, 46.0);
  EXPECT_EQ(Cash(), 10000.0 + 2500.0 - 46.0);
  // The gain of 409 takes off both commissions, while the cash above takes off only the sale's 46,
  // because the opening 45 was paid at the purchase.
  EXPECT_EQ(state->PersonalInfo->dCapGains, 2500.0 - 45.0 - 46.0 - 2000.0);
  EXPECT_EQ(state->PersonalInfo->iProfitableTrades, 1);
  EXPECT_EQ(state->Broker->dTotalCommission, 46.0);
  EXPECT_EQ(state->Ticker->sText, "100ALD25");
  EXPECT_EQ(StockOf(0).DailyRecords[0].liVolume, 100);
  ASSERT_EQ(host.commentary.size(), 1u);
  EXPECT_EQ(host.commentary[0], "Sold 100 ALD at $ 25   Received: $ 2500  Comm: $ 46  Profit: $ 409");
}

TEST_F(OrderExecution, PartialSaleKeepsTheRestWithItsCommission) {
  TradeRecordC& r = AddRecord(tkSellStock, 500, 25.0);
  r.liSecQuantity = 300;
  r.dPrice = 20.0;
  // The share of the opening commission goes up to a twentieth here, whereas the sell analysis
  // shows it raised to an eighth, which would be 39.125. The rest keeps 65.05 - 39.05 = 26, so no
  // part of the commission is counted twice.
  r.dOpenComm = 65.05;  // 300/500 of it is 39.03, raised to 39.05
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.bFinished, 0);
  EXPECT_EQ(r.enTradeKind, tkLongEquity);
  EXPECT_EQ(r.liQuantity, 200);
  EXPECT_EQ(r.liSecQuantity, 0);
  EXPECT_EQ(r.dSecPrice, 0.0);
  EXPECT_EQ(r.dSecComm, 0.0);
  EXPECT_DOUBLE_EQ(r.dOpenComm, 26.0);
  // Sale of 300 at 25: 7500 less a commission of 58; gain 7500 - 39.05 - 58 - 6000.
  EXPECT_DOUBLE_EQ(Cash(), 10000.0 + 7500.0 - 58.0);
  EXPECT_DOUBLE_EQ(state->PersonalInfo->dCapGains, 7500.0 - 39.05 - 58.0 - 6000.0);
}

TEST_F(OrderExecution, PartialMarginSaleMarginsTheRestAgain) {
  TradeRecordC& r = AddRecord(tkSellStock, 1000, 12.0);
  r.liSecQuantity = 600;
  r.dPrice = 10.0;
  r.dOpenComm = 80.0;
  r.dMargin = 5000.0;
  r.dLoan = 5000.0;
  SetCloses(StockOf(0), 12.0);
  ProcessTradeRecords(*state, context);
  // The rest, 400 at 10, needs a margin of 2000 and carries a loan of 2000,
  // so 3000 of the loan is repaid from the proceeds of 7200 less 70.
  EXPECT_EQ(r.liQuantity, 400);
  // The rest is margined on its purchase price of 10, not on the market price of 12: half of 400 x
  // 10 is 2000.
  EXPECT_EQ(r.dMargin, 2000.0);
  EXPECT_EQ(r.dLoan, 2000.0);
  // The 600 shares sold take 80 x 600 / 1000 = 48 of the opening commission with them.
  EXPECT_DOUBLE_EQ(r.dOpenComm, 80.0 - 48.0);
  EXPECT_DOUBLE_EQ(Cash(), 10000.0 + 7200.0 - 70.0 - 3000.0);

  // A rest too small for margin repays the whole loan.
  TradeRecordC& small = AddRecord(tkSellStock, 1000, 12.0);
  small.liSecQuantity = 950;
  small.dPrice = 10.0;
  small.dOpenComm = 80.0;
  small.dMargin = 5000.0;
  small.dLoan = 5000.0;
  Cash() = 0.0;
  SetFillGate(true);
  // Only this record is processed, so the holding left over from the first half cannot affect the
  // cash. The result is 11400 - 87.5 - 5000 = 6312.5.
  ProcessTradeRecord(small, *state, context);
  EXPECT_EQ(small.liQuantity, 50);
  EXPECT_EQ(small.dMargin, 0.0);
  EXPECT_EQ(small.dLoan, 0.0);
  EXPECT_DOUBLE_EQ(Cash(), 950 * 12.0 - (950 * 0.05 + 40.0) - 5000.0);
}

TEST_F(OrderExecution, RecordsAreWalkedInListOrder) {
  SetCloses(StockOf(0), 15.0);
  Cash() = 2000.0;
  TradeRecordC& first = AddRecord(tkLongEquity, 100, 15.0);
  TradeRecordC& second = AddRecord(tkLongEquity, 100, 15.0);
  ProcessTradeRecords(*state, context);
  // Only the first finds the cash for 1545.
  EXPECT_EQ(first.bOpenFilled, 1);
  // The first purchase leaves 2000 - 1545 = 455, so the second order waits although it alone could
  // have been paid for.
  EXPECT_EQ(second.bOpenFilled, 0);
  EXPECT_EQ(Cash(), 455.0);
}

TEST_F(OrderExecution, RecordAppendedDuringThePassIsProcessedByIt) {
  static std::vector<std::int32_t> seen;
  // The vector is static so that the steps can use it without capturing anything. It outlives the
  // test body, so a repeated run in the same process must start by emptying it.
  seen.clear();
  TradeKindTable steps = TradeKindSteps();
  // A step that settles by opening a new record, as a share delivery does.
  steps[tkLongOption] = [](RecordStep& step) {
    seen.push_back(step.record.liQuantity);
    auto cover = std::make_unique<TradeRecordC>();
    cover->sSymbol = "ALD";
    cover->enTradeKind = tkShortOption;
    cover->liQuantity = step.record.liQuantity + 1;
    // Appending may reallocate the list while the pass is walking it, so the pass must not hold
    // iterators into it. The current record stays valid for the next line because the list owns
    // its records through pointers.
    step.state.TradeRecords.push_back(std::move(cover));
    step.record.bFinished = 1;
  };
  steps[tkShortOption] = [](RecordStep& step) {
    seen.push_back(step.record.liQuantity);
    step.record.bFinished = 1;
  };
  AddRecord(tkLongOption, 7, 1.0);
  ProcessTradeRecords(*state, context, steps);
  ASSERT_EQ(state->TradeRecords.size(), 2u);
  // The new record carries 7 + 1 = 8, so this order shows that the appended record was stepped
  // once, after the one that made it.
  EXPECT_EQ(seen, (std::vector<std::int32_t>{7, 8}));
  EXPECT_EQ(state->TradeRecords[1]->bFinished, 1);
}

TEST_F(OrderExecution, RecordsFindTheirCompanyBySymbol) {
  EXPECT_EQ(FindRecordCompany(*state, "BIR"), state->Companies[1].get());
  // The index is looked up by symbol like a company and is the last entry of the list.
  EXPECT_EQ(FindRecordCompany(*state, "Index"), state->Companies.back().get());
  // A sale of the second company's stock trades that stock.
  TradeRecordC& r = AddRecord(tkSellStock, 100, 8.0);
  r.sSymbol = "BIR";
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(StockOf(1).DailyRecords[0].liVolume, 100);
  EXPECT_EQ(StockOf(0).DailyRecords[0].liVolume, 0);
}

// Pass after pass a record finds the first company with its symbol, however
// the list changed in between.
TEST_F(OrderExecution, RecordsFindTheirCompanyAgainAfterTheListChanges) {
  static std::vector<CompanyC*> found;
  found.clear();
  TradeKindTable steps = TradeKindSteps();
  steps[tkLongEquity] = [](RecordStep& step) { found.push_back(&step.company); };
  AddRecord(tkLongEquity, 100, 8.0).sSymbol = "BIR";
  CompanyC* alder = state->Companies[0].get();
  CompanyC* birch = state->Companies[1].get();
  ProcessTradeRecords(*state, context, steps);
  // Alder takes Birch's symbol: the first company with it is Alder.
  alder->Stock.sSymbol = "BIR";
  ProcessTradeRecords(*state, context, steps);
  // Alder leaves the list: Birch moves up.
  state->Companies.erase(state->Companies.begin());
  ProcessTradeRecords(*state, context, steps);
  EXPECT_EQ(found, (std::vector<CompanyC*>{birch, alder, birch}));
}

TEST_F(OrderExecution, FinishedAndUnknownRecordsAreLeftAlone) {
  TradeRecordC& finished = AddRecord(tkLongEquity, 100, 25.0);
  finished.bFinished = 1;
  // 42 is no known trade kind, and the pass must skip such a record rather than fail on it. Its
  // price of 25 would otherwise suit the market.
  TradeRecordC& unknown = AddRecord(42, 100, 25.0);
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(finished.bOpenFilled, 0);
  EXPECT_EQ(unknown.bOpenFilled, 0);
  EXPECT_TRUE(host.codes.empty());
}

TEST_F(OrderExecution, SaleOrderForMoreThanIsHeldFallsBack) {
  TradeRecordC& r = AddRecord(tkSellStock, 100, 25.0);
  // Only 100 shares are held, so a sale of 150 cannot be settled. The order is dropped and the
  // holding stays whole, with no cash moved.
  r.liSecQuantity = 150;
  ProcessTradeRecords(*state, context);
  EXPECT_EQ(r.enTradeKind, tkLongEquity);
  EXPECT_EQ(r.liSecQuantity, 0);
  EXPECT_EQ(r.liQuantity, 100);
  EXPECT_EQ(Cash(), 10000.0);
}

}  // namespace
