/*
 * Checks the path from the buy and sell forms to the trade list. A form is text: it opens with
 * default values, and entering it either records an order or returns a message, with a beep and no
 * change to the records. A purchase appends a new record, while a sale is written onto the
 * position it sells, found by its serial number. Accepted orders tell the host that the trade list
 * changed; they move no cash until the list is processed on a later day.
 */
#include <gtest/gtest.h>

#include "game/notification_codes.h"
#include "game/order_entry.h"
#include "game/trade_record_lookup.h"
#include "support/trading_fixture.h"

namespace {

class OrderButtons : public TradingTest {
 protected:
  // A close of 24.5 differs from the 15 paid for the test position, so a form that took its price
  // from the wrong place would show.
  OrderButtons() { StockOf(0).DailyRecords[1].dClose = 24.5; }

  // A filled holding of 1000 shares. The filled flag matters, since a sale is refused on a
  // purchase still waiting.
  TradeRecordC& Position() {
    TradeRecordC& r = AddRecord(tkLongEquity, 1000, 15.0);
    r.bOpenFilled = 1;
    r.dOpenComm = 90.0;
    return r;
  }
};

TEST_F(OrderButtons, BuyFormOpensOnTheLastClose) {
  const BuyOrderForm form = NewBuyOrderForm(*state->Companies[0]);
  EXPECT_EQ(form.sQuantity, "100");
  EXPECT_EQ(form.sPrice, "24.5");
  EXPECT_EQ(form.sMargin, "0");
  EXPECT_EQ(form.sPriceLimit, "0");
  EXPECT_EQ(form.enFillHow, fhAllOrNone);
  EXPECT_EQ(form.enTimeLimit, tlGoodTillCancelled);
  EXPECT_EQ(BuyFormCaption(*state->Companies[0]), "Buy Alder Holdings Stock");
}

TEST_F(OrderButtons, BuyRecordsANewOrderAtTheEndOfTheList) {
  // An existing record makes the new order land at index 1, which shows it is appended and the old
  // one left alone.
  Position();
  BuyOrderForm form{"1000", "2.5", "2000", "2.625", fhAnyPart, tlDay};
  const OrderEntryResult result = EnterBuyOrder(*state, host, *state->Companies[1], form);
  ASSERT_TRUE(result.bAccepted);
  ASSERT_EQ(state->TradeRecords.size(), 2u);
  const TradeRecordC& r = *state->TradeRecords[1];
  EXPECT_EQ(r.enTradeKind, tkLongEquity);
  EXPECT_EQ(r.enFillHow, fhAnyPart);
  EXPECT_EQ(r.enTimeLimit, tlDay);
  EXPECT_EQ(r.sSecurity, "Birch Mining");
  EXPECT_EQ(r.sSymbol, "BIR");
  EXPECT_EQ(r.dPriceLimit, 2.625);
  EXPECT_EQ(r.bOpenFilled, 0);
  EXPECT_TRUE(r.OpenDate.SameDay(state->Timer->Today));
  EXPECT_EQ(r.OpenDate.sText, state->Timer->Today.sText);
  EXPECT_EQ(r.liQuantity, 1000);
  EXPECT_EQ(r.dPrice, 2.5);
  EXPECT_EQ(r.dOpenComm, 60.0);
  EXPECT_EQ(r.dMargin, 2000.0);
  // The loan is the part of the price the margin leaves: 1000 × 2.5 - 2000 = 500. The commission
  // of 60 is not borrowed.
  EXPECT_EQ(r.dLoan, 500.0);
  EXPECT_EQ(host.codes, std::vector<int>{kTradeListChangedCode});

  // A cash order without a limit keeps margin, loan and limit at 0.
  EnterBuyOrder(*state, host, *state->Companies[0], BuyOrderForm{"100", "15", "0", "0"});
  const TradeRecordC& cash = *state->TradeRecords[2];
  EXPECT_EQ(cash.dMargin, 0.0);
  // A margin of 0 means a cash purchase, so the loan is not worked out as the full 1500.
  EXPECT_EQ(cash.dLoan, 0.0);
  EXPECT_EQ(cash.dPriceLimit, 0.0);
  EXPECT_EQ(cash.dOpenComm, 45.0);
}

TEST_F(OrderButtons, BuyRefusesNoPriceBeforeNoQuantity) {
  struct Case {
    const char* quantity;
    const char* price;
    const char* message;
  };
  // The first case has both fields wrong and gets the price message, which fixes the order of the
  // checks. An empty price reads as 0 rather than as text that is no number.
  const Case cases[] = {{"0", "0", "Invalid price! Can't be <= 0"},
                        {"100", "", "Invalid price! Can't be <= 0"},
                        {"0", "15", "Invalid quantity! Can't be <= 0"}};
  for (const Case& c : cases) {
    const OrderEntryResult result =
        EnterBuyOrder(*state, host, *state->Companies[0], BuyOrderForm{c.quantity, c.price, "0", "0"});
    EXPECT_FALSE(result.bAccepted);
    EXPECT_EQ(result.sMessage, c.message);
  }
  EXPECT_TRUE(state->TradeRecords.empty());
  // One beep for each refusal.
  EXPECT_EQ(host.beeps, 3);
  EXPECT_TRUE(host.codes.empty());
}

TEST_F(OrderButtons, FieldsThatAreNoNumberAreRefusedAndNothingIsRecorded) {
  const char* notANumber = "'.' is not a valid floating point value";
  // The bad text sits in the price, the margin and the limit in turn, so each field is shown to be
  // parsed before anything is recorded.
  const BuyOrderForm buys[] = {{"100", ".", "0", "0"}, {"100", "15", ".", "0"}, {"100", "15", "0", "."}};
  for (const BuyOrderForm& form : buys) {
    const OrderEntryResult result = EnterBuyOrder(*state, host, *state->Companies[0], form);
    EXPECT_FALSE(result.bAccepted);
    EXPECT_EQ(result.sMessage, notANumber);
  }
  EXPECT_TRUE(state->TradeRecords.empty());

  TradeRecordC& r = Position();
  struct SellCase {
    SellOrderForm form;
    const char* message;
  };
  const SellCase sells[] = {{{"100", ".", "0"}, notANumber},
                            {{"100", "16", "."}, notANumber},
                            {{"100", "0", "0"}, "Invalid price! Can't be <= 0"}};
  for (const SellCase& c : sells) {
    const OrderEntryResult result = EnterSellOrder(*state, host, r.Serial(), *state->Companies[0], c.form);
    EXPECT_FALSE(result.bAccepted);
    EXPECT_EQ(result.sMessage, c.message);
  }
  // The position must come through refused sales unchanged, with no sale kind or quantity left
  // half set.
  EXPECT_EQ(r.enTradeKind, tkLongEquity);
  EXPECT_EQ(r.liSecQuantity, 0);
  // Three refused purchases and three refused sales.
  EXPECT_EQ(host.beeps, 6);
  EXPECT_TRUE(host.codes.empty());
}

TEST_F(OrderButtons, SellFormOpensOnTheWholePosition) {
  TradeRecordC& r = Position();
  r.sSecurity = "Alder Holdings";
  const SellOrderForm form = NewSellOrderForm(r, *state->Companies[0]);
  EXPECT_EQ(form.sQuantity, "1000");
  // The price offered is the company's last close, not the 15 paid for the shares.
  EXPECT_EQ(form.sPrice, "24.5");
  EXPECT_EQ(form.sPriceLimit, "0");
  EXPECT_EQ(SellFormCaption(r), "Sell Alder Holdings");
}

TEST_F(OrderButtons, SellPutsASaleOrderOnThePositionAndReplacesAnEarlierOne) {
  TradeRecordC& r = Position();
  ASSERT_TRUE(EnterSellOrder(*state, host, r.Serial(), *state->Companies[0],
                             SellOrderForm{"400", "16", "15.5", fhAnyPart, tlDay})
                  .bAccepted);
  EXPECT_EQ(r.enTradeKind, tkSellStock);
  EXPECT_EQ(r.liSecQuantity, 400);
  EXPECT_EQ(r.dSecPrice, 16.0);
  EXPECT_EQ(r.dSecComm, 60.0);
  EXPECT_EQ(r.dPriceLimit, 15.5);
  EXPECT_EQ(r.enFillHow, fhAnyPart);
  EXPECT_TRUE(r.SecDate.SameDay(state->Timer->Today));
  // The order fills in only the sale fields; the holding stays at 1000 until the sale is carried
  // out.
  EXPECT_EQ(r.liQuantity, 1000);

  // A new day makes the second order's date differ from the first's, so the date check below can
  // tell them apart.
  state->Timer->Today.NextDay();
  ASSERT_TRUE(
      EnterSellOrder(*state, host, r.Serial(), *state->Companies[0], SellOrderForm{"1000", "17", "0"}).bAccepted);
  EXPECT_EQ(r.liSecQuantity, 1000);
  EXPECT_EQ(r.dSecPrice, 17.0);
  // The earlier limit of 15.5 must not survive, or it would still bind the order that replaced it.
  EXPECT_EQ(r.dPriceLimit, 0.0);
  EXPECT_TRUE(r.SecDate.SameDay(state->Timer->Today));
  EXPECT_EQ(host.codes, (std::vector<int>{kTradeListChangedCode, kTradeListChangedCode}));
}

TEST_F(OrderButtons, SellRefusesAPositionThatIsNoLongerOpen) {
  const char* gone = "This position is no longer held, so no sale order was placed.";
  // Three records that cannot be sold as shares: one finished, one whose purchase never filled,
  // and one that is an option. They all get the same message.
  TradeRecordC& soldOut = Position();
  soldOut.bFinished = 1;
  TradeRecordC& unfilled = AddRecord(tkLongEquity, 100, 15.0);
  TradeRecordC& option = Position();
  option.enTradeKind = tkLongOption;
  const SellOrderForm form{"100", "16", "0"};
  for (const TradeRecordC* r : {&soldOut, &unfilled, &option}) {
    const OrderEntryResult result = EnterSellOrder(*state, host, r->Serial(), *state->Companies[0], form);
    EXPECT_FALSE(result.bAccepted);
    EXPECT_EQ(result.sMessage, gone);
  }
  EXPECT_EQ(soldOut.enTradeKind, tkLongEquity);
  EXPECT_EQ(soldOut.liSecQuantity, 0);

  // A record purged from the list is never touched.
  const std::uint64_t purged = state->TradeRecords.front()->Serial();
  state->TradeRecords.erase(state->TradeRecords.begin());
  EXPECT_EQ(EnterSellOrder(*state, host, purged, *state->Companies[0], form).sMessage, gone);
  EXPECT_TRUE(host.codes.empty());
  // Three refusals in the loop and one for the purged record.
  EXPECT_EQ(host.beeps, 4);
}

TEST_F(OrderButtons, SellNeverReachesTheRecordThatTookAPurgedOnesPlace) {
  // Only the number is kept. A pointer could match the successor if it were given the same memory;
  // a serial does not.
  const std::uint64_t purged = Position().Serial();
  state->TradeRecords.clear();
  // The new position is likely to sit where the purged one did.
  TradeRecordC& successor = Position();
  const OrderEntryResult result =
      EnterSellOrder(*state, host, purged, *state->Companies[0], SellOrderForm{"100", "16", "0"});
  EXPECT_FALSE(result.bAccepted);
  EXPECT_EQ(result.sMessage, "This position is no longer held, so no sale order was placed.");
  // The order must fail outright and not fall on the new holding, which would otherwise be put up
  // for sale unasked.
  EXPECT_EQ(successor.enTradeKind, tkLongEquity);
  EXPECT_EQ(successor.liSecQuantity, 0);
}

TEST_F(OrderButtons, SellRefusesNoSharesOrMoreThanAreHeld) {
  TradeRecordC& r = Position();
  EXPECT_EQ(EnterSellOrder(*state, host, r.Serial(), *state->Companies[0], SellOrderForm{"0", "16", "0"}).sMessage,
            "Invalid quantity! Can't be <= 0");
  // The bound is the quantity held: 1001 is one too many, while an order for all 1000 is accepted.
  EXPECT_EQ(EnterSellOrder(*state, host, r.Serial(), *state->Companies[0], SellOrderForm{"1001", "16", "0"}).sMessage,
            "Invalid quantity! Only 1000 shares are held");
  EXPECT_EQ(r.enTradeKind, tkLongEquity);
  EXPECT_EQ(r.liSecQuantity, 0);
}

TEST_F(OrderButtons, OrderEnteredTodayFillsAtTheNextProcessing) {
  // Sets the closes to 15, replacing the fixture's 24.5, so the price bands below are worked out
  // from 15.
  SetCloses(StockOf(0), 15.0);
  ASSERT_TRUE(EnterBuyOrder(*state, host, *state->Companies[0], BuyOrderForm{"100", "15", "0", "0"}).bAccepted);
  state->Timer->Today.NextDay();
  ProcessTradeRecords(*state, context);
  TradeRecordC& r = *state->TradeRecords[0];
  EXPECT_EQ(r.bOpenFilled, 1);
  // 100 shares at 15 plus a commission of 45 come to 1545, paid at processing and not at entry.
  EXPECT_EQ(Cash(), 10000.0 - 1545.0);

  ASSERT_TRUE(
      EnterSellOrder(*state, host, r.Serial(), *state->Companies[0], SellOrderForm{"100", "16", "0"}).bAccepted);
  state->Timer->Today.NextDay();
  ProcessTradeRecords(*state, context);
  // 16 is above the band of 15 x 1.05 = 15.75, so the sale fills at 15.75.
  EXPECT_EQ(r.bFinished, 1);
  EXPECT_EQ(r.dSecPrice, 15.75);
  // The sale brings in 100 × 15.75 = 1575, less its own commission of 45.
  EXPECT_EQ(Cash(), 10000.0 - 1545.0 + 1575.0 - 45.0);
}

}  // namespace

namespace {

TEST_F(OrderButtons, APositionsCompanyIsTheOneNamedAsItsSecurity) {
  TradeRecordC& r = Position();
  EXPECT_EQ(PositionCompany(*state, r), state->Companies[0].get());
  r.sSecurity = "Nobody Listed";
  // A name that matches no company yields the second one rather than null, so a result that is not
  // null does not prove a match.
  EXPECT_EQ(PositionCompany(*state, r), state->Companies[1].get());
  EXPECT_TRUE(IsSellablePosition(r));
  r.enTradeKind = tkLongOption;
  EXPECT_FALSE(IsSellablePosition(r));
  // Destroys the companies, so this comes last; with none left the lookup returns null, which
  // callers have to expect.
  state->Companies.clear();
  EXPECT_EQ(PositionCompany(*state, r), nullptr);
}

}  // namespace
