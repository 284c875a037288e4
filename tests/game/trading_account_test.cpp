/*
 * Checks the account statement, which sorts the trade records into a grid of unfilled orders and a
 * grid of positions held, and the cancelling of orders from it. A record can stand in both grids
 * at once, when a position held has an order waiting to sell or close it. Such an order is called
 * secondary and has its own quantity, price and date in the record. Cancelling works by the
 * record's serial number and that secondary flag, and must find the order still waiting.
 */
#include <gtest/gtest.h>

#include "core/number_text.h"
#include "game/notification_codes.h"
#include "game/trading_account.h"
#include "market/company_index.h"
#include "support/trading_fixture.h"

namespace {

// Gives the first company, ALD, a known close, so that each row of a stock can be worked out by
// hand.
class TradingAccount : public TradingTest {
 protected:
  TradingAccount() {
    // The last completed day's close, the market price of the stock rows.
    StockOf(0).DailyRecords[1].dClose = 26.0;
  }

  // A stock already bought. The opening commission of 45 counts in the statement's commission on
  // securities.
  TradeRecordC& Position(std::int32_t shares, double price) {
    TradeRecordC& r = AddRecord(tkLongEquity, shares, price);
    r.bOpenFilled = 1;
    r.dOpenComm = 45.0;
    return r;
  }

  // Five contracts bought or sold at 2.5, each for 100 shares. The premium goes where the
  // statement will look for it: into the index's option series, or into the first company's. The
  // series must be from 1 to 8. The record is returned so that a test can change it further.
  TradeRecordC& Option(std::uint8_t kind, bool index, bool put, int series, double premium) {
    TradeRecordC& r = AddRecord(kind, 5, 2.5);
    r.bOpenFilled = 1;
    r.bIsIndex = index ? 1 : 0;
    r.bIsPut = put ? 1 : 0;
    r.iSeries = static_cast<std::int16_t>(series);
    r.liMultiplier = 100;
    r.dStrike = 25.0;
    // Day, month, year and weekday: 16 February, which the grids show month first as 2/16/0.
    r.ExpiryDate = DateC(16, 2, 0, 6);
    if (index) {
      r.sSecurity = r.sSymbol = "Index";
      state->IndexOptions->At(series).dLastPremium = premium;
    } else {
      state->Companies[0]->EquityOptions.At(series).dLastPremium = premium;
    }
    return r;
  }

  using Cells = std::array<std::string, kUnfilledColumnCount>;
};

TEST_F(TradingAccount, AnEmptyListShowsOneRowPerGridAndNoPercentages) {
  const AccountStatement s = BuildAccountStatement(*state);
  ASSERT_EQ(s.unfilled.size(), 1u);
  ASSERT_EQ(s.portfolio.size(), 1u);
  // The single row is only a notice, so whether there are orders must be asked this way and not by
  // counting rows.
  EXPECT_FALSE(s.HasUnfilledOrders());
  EXPECT_FALSE(s.unfilled[0].bHasRecord);
  EXPECT_EQ(s.unfilled[0].cells, (Cells{"", "", "No unfilled orders", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(s.portfolio[0].cells[kTypeColumn], "No trades");
  EXPECT_FALSE(s.portfolio[0].bHasRecord);
  // With nothing held the parts and the whole are all 0, and the percentages must come out as 0
  // and not as the result of 0 / 0.
  EXPECT_EQ(s.sPerCentShares, "0");
  EXPECT_EQ(s.sPerCentOptions, "0");
  EXPECT_EQ(s.sMVShares, "0");
  EXPECT_EQ(s.sAvailCash, "10000");
}

TEST_F(TradingAccount, TotalsMadeBySummingShowWithoutTheirResidueAndKeepTheirNumbers) {
  double sum = 0;
  for (int day = 0; day < 3584; ++day) sum += 0.05;  // 179.2000000000065
  state->PersonalInfo->dAvailCash = sum;
  state->PersonalInfo->dDivInc = sum;
  state->Broker->dTotalCommission = sum;
  const AccountStatement s = BuildAccountStatement(*state);
  EXPECT_EQ(s.sAvailCash, "179.2");
  EXPECT_EQ(s.sTotalDividends, "179.2");
  EXPECT_EQ(s.sTotalCommPaid, "179.2");
  // Only the text is rounded. The number beside it must equal the sum to the last bit.
  EXPECT_EQ(s.dAvailCash, sum);
  EXPECT_EQ(s.dTotalDividends, sum);
  EXPECT_EQ(s.dTotalCommPaid, sum);
}

TEST_F(TradingAccount, AnUnfilledBuyIsAnOpeningOrderAtTheLastClose) {
  TradeRecordC& r = AddRecord(tkLongEquity, 100, 25.5);
  const AccountStatement s = BuildAccountStatement(*state);
  ASSERT_TRUE(s.HasUnfilledOrders());
  ASSERT_EQ(s.unfilled.size(), 1u);
  EXPECT_EQ(s.unfilled[0].serial, r.Serial());
  EXPECT_FALSE(s.unfilled[0].bSecondary);
  // The order's worth is 100 x 25.5 = 2550 at its own price and 100 x 26 = 2600 at the last close.
  // The three N/A columns are for options only.
  EXPECT_EQ(s.unfilled[0].cells, (Cells{"100", "ALD", "Long Equity", "1/15/0", "25.5", "2550", "26", "2600", "N/A",
                                        "N/A", "N/A", "Opening"}));
  // The first row of the portfolio is the notice again: an order that is not filled is no
  // position.
  EXPECT_FALSE(s.portfolio[0].bHasRecord);
}

TEST_F(TradingAccount, APositionWithASaleOrderIsListedTwice) {
  TradeRecordC& r = Position(500, 15.0);
  // The kind turns to a sale while the order waits, yet both rows must go on showing "Long
  // Equity".
  r.enTradeKind = tkSellStock;
  r.liSecQuantity = 200;
  r.dSecPrice = 27.125;
  r.SecDate = DateC(17, 1, 0, 6);
  const AccountStatement s = BuildAccountStatement(*state);
  ASSERT_EQ(s.unfilled.size(), 1u);
  EXPECT_TRUE(s.unfilled[0].bSecondary);
  // The order's row uses the secondary figures: 200 x 27.125 = 5425 and 200 x 26 = 5200. The
  // portfolio keeps all 500 shares until the sale is filled.
  EXPECT_EQ(s.unfilled[0].cells, (Cells{"200", "ALD", "Long Equity", "1/17/0", "27.125", "5425", "26", "5200", "N/A",
                                        "N/A", "N/A", "Secondary"}));
  ASSERT_EQ(s.portfolio.size(), 1u);
  EXPECT_EQ(s.portfolio[0].serial, r.Serial());
  EXPECT_EQ(s.portfolio[0].cells,
            (Cells{"500", "ALD", "Long Equity", "1/15/0", "15", "7500", "26", "13000", "N/A", "N/A", "N/A", ""}));
}

TEST_F(TradingAccount, OptionsArePricedFromTheirSeriesAndCountTheirMultiplier) {
  Option(tkLongOption, false, false, 2, 3.5);
  Option(tkShortOption, true, true, 7, 1.25);
  const AccountStatement s = BuildAccountStatement(*state);
  ASSERT_EQ(s.portfolio.size(), 2u);
  // 5 contracts x 100 x 2.5 = 1250 paid, and 5 x 100 x 3.5 = 1750 at the series' last premium.
  EXPECT_EQ(s.portfolio[0].cells,
            (Cells{"5", "ALD", "Long Equity Call", "1/15/0", "2.5", "1250", "3.5", "1750", "2", "25", "2/16/0", ""}));
  EXPECT_EQ(s.portfolio[1].cells[1], "Index");
  EXPECT_EQ(s.portfolio[1].cells[kTypeColumn], "Short Index Put");
  EXPECT_EQ(s.portfolio[1].cells[6], "1.25");
  EXPECT_EQ(s.portfolio[1].cells[7], "625");
  // A written option counts positive in the options' market value.
  EXPECT_EQ(s.sMVOptions, "2375");
  EXPECT_EQ(s.sMVShares, "0");
  EXPECT_EQ(s.sPerCentOptions, "100");
}

TEST_F(TradingAccount, APositionIsWorthWhatItsPortfolioRowShows) {
  // The elements of a braced list are evaluated from left to right, so the records are added in
  // this order and each index matches its row in the portfolio.
  const TradeRecordC* records[] = {&Position(500, 15.0), &Option(tkShortOption, true, true, 7, 1.25),
                                   &Option(tkLongOption, false, false, 2, 3.5)};
  const AccountStatement s = BuildAccountStatement(*state);
  const CompanyIndex companies(state->Companies);
  ASSERT_EQ(s.portfolio.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const PositionWorth worth = PositionMarketWorth(*state, companies, *records[i]);
    EXPECT_EQ(FloatToText(worth.price), s.portfolio[i].cells[6]) << i;
    EXPECT_EQ(FloatToText(worth.value), s.portfolio[i].cells[7]) << i;
  }
  EXPECT_EQ(PositionMarketWorth(*state, companies, *records[1]).value, 625.0);
}

TEST_F(TradingAccount, ASeriesNumberOutsideOneToEightIsPricedAtNothing) {
  // Changed only after the premium was stored in series 2, so a price of 3.5 would mean the lookup
  // had strayed to another series.
  Option(tkLongOption, false, false, 2, 3.5).iSeries = 12;
  const AccountStatement s = BuildAccountStatement(*state);
  EXPECT_EQ(s.portfolio[0].cells[6], "0");
}

TEST_F(TradingAccount, AnUnknownSymbolIsPricedByTheLastCompany) {
  Position(100, 15.0).sSymbol = "ZZZ";
  // Set apart from the first company's 26, so the price shows which company was used.
  StockOf(1).DailyRecords[1].dClose = 8.5;
  EXPECT_EQ(BuildAccountStatement(*state).portfolio[0].cells[6], "8.5");
}

TEST_F(TradingAccount, TotalsComeFromThePortfolioAndThePlayersRecord) {
  Position(100, 15.0);
  Position(200, 20.0).dOpenComm = 50.0;
  AddRecord(tkLongEquity, 1000, 1.0).dOpenComm = 999.0;  // unfilled: not in the totals
  PersonalInfoC& me = *state->PersonalInfo;
  me.dAvailCash = 1234.5;
  me.dDivInc = 12.0;
  me.iProfitableTrades = 3;
  me.iBreakEvenTrades = 1;
  me.iLosingTrades = 2;
  state->Broker->dTotalCommission = 140.0;
  const AccountStatement s = BuildAccountStatement(*state);
  // 300 shares at 26.
  EXPECT_EQ(s.sMVShares, "7800");
  // 45 + 50 from the two positions. The total paid below is the broker's own running figure and is
  // not added up from the records.
  EXPECT_EQ(s.sCommOnSecurities, "95");
  EXPECT_EQ(s.sTotalCommPaid, "140");
  EXPECT_EQ(s.sAvailCash, "1234.5");
  EXPECT_EQ(s.sTotalDividends, "12");
  EXPECT_EQ(s.sProfitableTrades, "3");
  EXPECT_EQ(s.sBreakEvenTrades, "1");
  EXPECT_EQ(s.sUnprofitableTrades, "2");
  EXPECT_EQ(s.sPerCentShares, "100");
  EXPECT_EQ(s.sPerCentOptions, "0");
}

TEST(PortfolioPercentagesTest, EachPartIsRaisedToTheNextTwentieth) {
  EXPECT_EQ(PortfolioPercentages(8025, 1975), (std::array<std::string, 2>{"80.25", "19.75"}));
  // 66.67 goes up to 66.7 and 33.33 to 33.35, so the two parts can come to a little more than 100.
  // A part already on a step of 0.05, such as 80.25, stays.
  EXPECT_EQ(PortfolioPercentages(2000, 1000), (std::array<std::string, 2>{"66.7", "33.35"}));
  EXPECT_EQ(PortfolioPercentages(0, 0), (std::array<std::string, 2>{"0", "0"}));
}

TEST(PositionButtonsTest, TheTypeOfTheRowDecides) {
  struct Case {
    const char* type;
    bool sell, closeOut, exercise;
  };
  // Only an option that was bought can be exercised; one that was written can only be closed out.
  // Any other text, the notice of an empty grid included, leaves every button off.
  for (const Case& c : {Case{"Long Equity", true, false, false}, Case{"Long Equity Call", false, true, true},
                        Case{"Long Index Put", false, true, true}, Case{"Short Equity Put", false, true, false},
                        Case{"Short Index Call", false, true, false}, Case{"No trades", false, false, false},
                        Case{"Unknown", false, false, false}}) {
    const PositionButtons b = PositionButtonsFor(c.type);
    EXPECT_EQ(b.bSell, c.sell) << c.type;
    EXPECT_EQ(b.bCloseOut, c.closeOut) << c.type;
    EXPECT_EQ(b.bExercise, c.exercise) << c.type;
  }
}

TEST_F(TradingAccount, CancelAsksAboutOrdersAndRefusesExercisesAndAssignments) {
  struct Case {
    std::uint8_t kind;
    bool put;
    bool refused;
    const char* text;
  };
  // An opening order quotes the record's main figures, 5 at 2.5. An order on something already
  // held quotes the secondary ones, 3 at 4.125. The two sets differ so that a mix-up shows in the
  // text.
  const Case cases[] = {
      {tkLongEquity, false, false, "Do you want to cancel the purchase of \n5 ALD shares at 2.5 ?"},
      {tkSellStock, false, false, "Do you want to cancel the sale of \n3 ALD shares at 4.125 ?"},
      {tkLongOption, false, false, "Do you want to cancel the purchase of \n5 ALD 2/16/0 25 Call contracts at 2.5 ?"},
      {tkShortOption, true, false, "Do you want to cancel the sale of \n5 ALD 2/16/0 25 Put contracts at 2.5 ?"},
      {tkClosingSale, false, false,
       "Do you want to cancel the closing sale of \n3 ALD 2/16/0 25 Call contracts at 4.125 ?"},
      {tkClosingPurchase, true, false,
       "Do you want to cancel the closing purchase of \n3 ALD 2/16/0 25 Put contracts at 4.125 ?"},
      {tkCalledFrom, false, true,
       "Sorry! You're being 'called from' by the \ncall purchaser. You'll probably lose money.\n"
       "You sold 3 ALD 2/16/0 25 Call contracts."},
      {tkPutTo, true, true,
       "Sorry! You're being 'put to' by the \nput purchaser. You'll probably lose money.\n"
       "You sold 3 ALD 2/16/0 25 Put contracts."},
      {tkExerciseCall, false, true,
       "Sorry! Your order to exercise 3 ALD 2/16/0 25 Call contracts\nhas already been assigned to a seller by "
       "the clearing corporation.\nThe order cannot be cancelled."},
      {tkExercisePut, true, true,
       "Sorry! Your order to exercise 3 ALD 2/16/0 25 Put contracts\nhas already been assigned to a seller by "
       "the clearing corporation.\nThe order cannot be cancelled."},
  };
  for (const Case& c : cases) {
    // Used for the stock kinds as well: the texts for them leave out the strike and expiry that
    // Option fills in.
    TradeRecordC& r = Option(c.kind, false, c.put, 1, 1.0);
    r.liSecQuantity = 3;
    r.dSecPrice = 4.125;
    const CancelQuestion q = CancelOrderQuestion(r);
    EXPECT_EQ(q.bRefused, c.refused) << int(c.kind);
    EXPECT_EQ(q.sText, c.text) << int(c.kind);
  }
}

TEST_F(TradingAccount, CancellingASaleLeavesThePositionAsItWas) {
  TradeRecordC& r = Position(500, 15.0);
  r.enTradeKind = tkSellStock;
  r.liSecQuantity = 200;
  r.dSecPrice = 16.0;
  r.dSecComm = 45.0;
  r.enTimeLimit = tlDay;
  r.dPriceLimit = 16.5;
  // The last argument says that the sale is meant and not the purchase that opened the record.
  const CancelResult result = CancelOrder(*state, host, r.Serial(), true);
  EXPECT_TRUE(result.bCancelled);
  // Back to a plain holding with all 500 shares and the sale's quantity, price and commission
  // cleared.
  EXPECT_EQ(r.enTradeKind, tkLongEquity);
  EXPECT_EQ(r.liQuantity, 500);
  EXPECT_EQ(r.liSecQuantity, 0);
  EXPECT_EQ(r.dSecPrice, 0.0);
  EXPECT_EQ(r.dSecComm, 0.0);
  EXPECT_EQ(r.bFinished, 0);
  // The withdrawn order's terms stay.
  EXPECT_EQ(r.enTimeLimit, tlDay);
  EXPECT_EQ(r.dPriceLimit, 16.5);
  // The host is told once, and only that the list of trades has changed.
  EXPECT_EQ(host.codes, std::vector<int>{kTradeListChangedCode});
  EXPECT_FALSE(BuildAccountStatement(*state).HasUnfilledOrders());
}

TEST_F(TradingAccount, CancellingABuyFinishesItsRecord) {
  TradeRecordC& r = AddRecord(tkLongEquity, 100, 15.0);
  EXPECT_TRUE(CancelOrder(*state, host, r.Serial(), false).bCancelled);
  // No position lies behind an unfilled purchase, so the record is marked finished. It stays in
  // the list but leaves both grids.
  EXPECT_EQ(r.bFinished, 1);
  const AccountStatement s = BuildAccountStatement(*state);
  EXPECT_FALSE(s.HasUnfilledOrders());
  EXPECT_FALSE(s.portfolio[0].bHasRecord);
}

TEST_F(TradingAccount, CancellingAClosingPurchaseReturnsToTheWrittenOption) {
  // An order to buy back a written option. When it is withdrawn the option is still owed, so the
  // record becomes a short option again and is not finished.
  TradeRecordC& r = Option(tkClosingPurchase, false, false, 1, 1.0);
  r.liSecQuantity = 5;
  EXPECT_TRUE(CancelOrder(*state, host, r.Serial(), true).bCancelled);
  EXPECT_EQ(r.enTradeKind, tkShortOption);
}

TEST_F(TradingAccount, AnOrderThatStoppedWaitingIsNotCancelled) {
  // Filled while the question was open: the position must stay.
  TradeRecordC& bought = AddRecord(tkLongEquity, 100, 15.0);
  const std::uint64_t boughtSerial = bought.Serial();
  bought.bOpenFilled = 1;
  // Sold in part meanwhile: the record fell back and carries no sale order.
  TradeRecordC& sold = Position(500, 15.0);
  const std::uint64_t soldSerial = sold.Serial();
  // Gone at the weekend's purge.
  TradeRecordC& gone = AddRecord(tkLongEquity, 100, 15.0);
  // Read before the record is removed, for pop_back destroys it and the reference must not be used
  // afterwards.
  const std::uint64_t goneSerial = gone.Serial();
  state->TradeRecords.pop_back();

  // One order already filled, one secondary order on a record that is a plain holding again, and
  // one serial that no record has. Each gets the same answer.
  for (const auto& [serial, secondary] :
       {std::pair{boughtSerial, false}, std::pair{soldSerial, true}, std::pair{goneSerial, false}}) {
    const CancelResult result = CancelOrder(*state, host, serial, secondary);
    EXPECT_FALSE(result.bCancelled);
    EXPECT_EQ(result.sMessage, "This order is no longer waiting to be filled, so nothing was cancelled.");
  }
  EXPECT_EQ(bought.bFinished, 0);
  EXPECT_EQ(sold.enTradeKind, tkLongEquity);
  // Nothing was changed, so the host must not be told that anything was.
  EXPECT_TRUE(host.codes.empty());
}

}  // namespace
