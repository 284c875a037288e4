/*
 * Checks how a single option record moves from order to position to closing, assignment or expiry.
 * The tests put a record into the shared game state, run Process on it once, then read the record,
 * the cash, the series figures, the events and the commentary. Two tests call the premium checks
 * directly, so the price rule shows without a fill. A shut fill gate stops an opening order, so
 * tests that try a second opening order open the gate first. The commission used throughout is 1.5
 * a contract plus 35, which makes 50 for ten contracts.
 */
#include <gtest/gtest.h>

#include "game/option_trading.h"
#include "support/option_fixture.h"

namespace {

class OptionTradingTest : public OptionFixture {
 protected:
  // Series 1 holds the calls and series 3 the puts, both with a last premium of 1.5. The open
  // interest of 100 is the base for later figures: ten contracts opened give 110, three closed
  // give 97.
  OptionTradingTest() {
    OptSeriesC& calls = acme->EquityOptions.At(1);
    calls.dLastPremium = 1.5;
    calls.liVolume = 100;
    calls.liOpenInterest = 100;
    calls.LastTradeDate = DateC(19, 3, 5, 5);
    OptSeriesC& puts = acme->EquityOptions.At(3);
    puts.dLastPremium = 1.5;
    puts.liOpenInterest = 100;
    puts.LastTradeDate = DateC(19, 3, 5, 5);
  }

  // Clearing bOpenFilled turns the record into an order still waiting to fill. It is for calls
  // struck at 25 and carries no commission yet, so a dOpenComm seen later was set by the fill.
  TradeRecordC& Order(std::uint8_t kind, std::int32_t contracts, double premium) {
    TradeRecordC& r = AddOption(kind, false, false, contracts, premium, 25, 0);
    r.bOpenFilled = 0;
    return r;
  }
  const OptSeriesC& Calls() { return acme->EquityOptions.At(1); }
};

TEST_F(OptionTradingTest, BuyCheckHoldsThePremiumNearTheLastAndHonoursTheLimit) {
  TradeRecordC& r = Order(tkLongOption, 10, 2.0);
  r.dPriceLimit = 1.5;
  // A refused order keeps the premium it was given; the price is only rewritten when the check
  // passes.
  EXPECT_FALSE(OptionBuyCheck(r, Calls()));
  EXPECT_EQ(r.dPrice, 2.0);
  r.dPriceLimit = 0;
  EXPECT_TRUE(OptionBuyCheck(r, Calls()));
  // The 2.0 offered is brought down to 0.05 above the last premium of 1.5. A limit of 0 means no
  // limit, otherwise no purchase could pass.
  EXPECT_DOUBLE_EQ(r.dPrice, 1.55);

  TradeRecordC& w = Order(tkShortOption, 10, 1.0);
  w.dPriceLimit = 1.45;
  EXPECT_FALSE(OptionWriteCheck(w, Calls()));  // 1.4 is below the limit
  w.dPriceLimit = 1.4;
  // The 1.0 asked is first raised to 1.4, and the limit is compared with that raised premium. A
  // limit equal to it is met.
  EXPECT_TRUE(OptionWriteCheck(w, Calls()));
  EXPECT_DOUBLE_EQ(w.dPrice, 1.4);
}

TEST_F(OptionTradingTest, PurchaseFillsWhenTheCashCoversPremiumAndCommission) {
  TradeRecordC& r = Order(tkLongOption, 10, 1.5);
  Process(r);
  EXPECT_EQ(r.bOpenFilled, 1);
  EXPECT_DOUBLE_EQ(r.dOpenComm, 50);
  // A contract covers 100 shares, so ten at 1.5 cost 1500, with the commission paid on top.
  EXPECT_DOUBLE_EQ(Cash(), 10000 - 1500 - 50);
  EXPECT_DOUBLE_EQ(state.Broker->dTotalCommission, 50);
  EXPECT_EQ(Calls().liVolume, 110);
  EXPECT_EQ(Calls().liOpenInterest, 110);
  EXPECT_EQ(state.Ticker->sText, "10Mar20ACME25Calls1.5");
  ASSERT_EQ(host.commentary.size(), 1u);
  EXPECT_EQ(host.commentary[0], "Purchased 10 Mar20ACME25 calls  at $ 1.5  Paid: $ 1500  Comm: $ 50");
}

TEST_F(OptionTradingTest, AnyPartPurchaseBuysWhatTheCashAllows) {
  Cash() = 500;
  TradeRecordC& aon = Order(tkLongOption, 10, 1.5);
  Process(aon);
  EXPECT_EQ(aon.bOpenFilled, 0);
  // The whole order would cost 1550, so without the any-part setting 500 in cash buys nothing.
  EXPECT_DOUBLE_EQ(Cash(), 500);

  TradeRecordC& part = Order(tkLongOption, 10, 1.5);
  part.enFillHow = fhAnyPart;
  // With the gate open, the result depends on the cash alone.
  OpenFillGate();
  Process(part);
  // (500 - 50) / 150 = 3 contracts at a commission of 39.5
  EXPECT_EQ(part.bOpenFilled, 1);
  EXPECT_EQ(part.liQuantity, 3);
  EXPECT_DOUBLE_EQ(part.dOpenComm, 39.5);
  EXPECT_DOUBLE_EQ(Cash(), 500 - 450 - 39.5);
  ASSERT_EQ(host.events.size(), 1u);
  // The record now holds the 3 contracts filled, so the event is where the original order of 10
  // can still be read.
  EXPECT_EQ(host.events[0].ordered, 10);
}

// An Any-part purchase the cash cannot pay in full fills the largest count
// whose premium and own commission (1.5 a contract + 35) the cash covers.
TEST_F(OptionTradingTest, AnyPartPurchaseFillsTheLargestCountTheCashCovers) {
  struct Case {
    std::int32_t ordered;
    double cash;
    std::int32_t filled;  // 0: nothing filled, the order stays as given
  };
  const Case cases[] = {
      {10, 590, 3},    // 4 would cost 641
      {100, 700, 4},   // 641, though the whole order's commission is 185
      {10, 641, 4},    // exactly covered
      {10, 186.5, 1},  // one contract exactly covered
      {10, 180, 0},    // not even one
      {10, -50, 0},
  };
  for (const Case& c : cases) {
    // Destroys the record of the previous case, so each r is valid only within its own pass.
    state.TradeRecords.clear();
    Cash() = c.cash;
    TradeRecordC& r = Order(tkLongOption, c.ordered, 1.5);
    r.enFillHow = fhAnyPart;
    OpenFillGate();
    Process(r);
    // Premium of 150 a contract plus commission: for four contracts 600 + 6 + 35 = 641, the exact
    // cash of the third case.
    const double cost = c.filled * 150 + c.filled * 1.5 + 35;
    if (c.filled == 0) {
      EXPECT_EQ(r.bOpenFilled, 0) << c.cash;
      EXPECT_EQ(r.liQuantity, c.ordered) << c.cash;
      EXPECT_DOUBLE_EQ(Cash(), c.cash) << c.cash;
    } else {
      EXPECT_EQ(r.bOpenFilled, 1) << c.cash;
      EXPECT_EQ(r.liQuantity, c.filled) << c.cash;
      EXPECT_DOUBLE_EQ(r.dOpenComm, c.filled * 1.5 + 35) << c.cash;
      EXPECT_DOUBLE_EQ(Cash(), c.cash - cost) << c.cash;
    }
  }
}

// The premium check runs before the gate is consulted, so an order that does not fill still keeps
// the premium lowered from 2.0 to 1.55.
TEST_F(OptionTradingTest, ShutFillGateLeavesTheOrderWithItsCheckedPremium) {
  TradeRecordC& r = Order(tkLongOption, 10, 2.0);
  ShutFillGate();
  Process(r);
  EXPECT_EQ(r.bOpenFilled, 0);
  EXPECT_DOUBLE_EQ(r.dPrice, 1.55);
  EXPECT_DOUBLE_EQ(Cash(), 10000);
}

TEST_F(OptionTradingTest, WritingNeedsOnlyTheCommission) {
  // The premium received counts towards the commission: -1400 + 1500 leaves 100, enough for the 50
  // due, even though the account starts overdrawn.
  Cash() = -1400;
  TradeRecordC& r = Order(tkShortOption, 10, 1.5);
  Process(r);
  EXPECT_EQ(r.bOpenFilled, 1);
  EXPECT_DOUBLE_EQ(Cash(), -1400 + 1500 - 50);
  EXPECT_EQ(Calls().liOpenInterest, 110);
  EXPECT_EQ(host.commentary.back(), "Sold 10 Mar20ACME25 calls  at $ 1.5  Received: $ 1500  Comm: $ 50");

  // Here -1460 + 1500 leaves 40, which is 10 short of the commission.
  Cash() = -1460;
  TradeRecordC& poor = Order(tkShortOption, 10, 1.5);
  OpenFillGate();
  Process(poor);
  EXPECT_EQ(poor.bOpenFilled, 0);
}

TEST_F(OptionTradingTest, OpeningOrdersLapseOrExpireUnfilled) {
  TradeRecordC& day = Order(tkLongOption, 1, 1.5);
  day.enTimeLimit = tlDay;  // dated a week ago
  Process(day);
  EXPECT_EQ(day.bFinished, 1);

  TradeRecordC& late = Order(tkShortOption, 1, 1.5);
  // The expiry date has already passed, so the order ends with the reason Expired and no premium
  // is credited.
  late.ExpiryDate = DateC(6, 3, 5, 6);
  Process(late);
  EXPECT_EQ(late.bFinished, 1);
  EXPECT_DOUBLE_EQ(Cash(), 10000);
  ASSERT_EQ(host.events.size(), 2u);
  EXPECT_EQ(host.events[0].kind, GameEventKind::Lapse);
  EXPECT_EQ(host.events[0].lapse, LapseReason::DayEnded);
  EXPECT_EQ(host.events[1].serial, late.Serial());
  EXPECT_EQ(host.events[1].lapse, LapseReason::Expired);
}

TEST_F(OptionTradingTest, PartialClosingSaleKeepsTheRestOfThePosition) {
  // With the last premium equal to the 2.0 asked, the sale goes through at exactly that price.
  acme->EquityOptions.At(1).dLastPremium = 2.0;
  TradeRecordC& r = AddOption(tkClosingSale, false, false, 10, 1.5, 25, 40);
  r.liSecQuantity = 3;
  r.dSecPrice = 2.0;
  Process(r);
  // 600 received less 39.5 commission; gain 600 - 12 - 39.5 - 450
  EXPECT_DOUBLE_EQ(Cash(), 10000 + 600 - 39.5);
  // The 12 is the closed contracts' share of the opening commission, 40 × 3 / 10, and 450 is their
  // cost at 1.5. The other 28 stays with the seven contracts kept.
  EXPECT_DOUBLE_EQ(state.PersonalInfo->dCapGains, 98.5);
  EXPECT_EQ(state.PersonalInfo->iProfitableTrades, 1);
  EXPECT_EQ(Calls().liOpenInterest, 97);
  EXPECT_EQ(host.commentary.back(),
            "Closing sale 3 Mar20ACME25 calls  at $ 2  Received: $ 600  Comm: $ 39.5  Profit: $ 98.5");
  EXPECT_EQ(r.bFinished, 0);
  // The record returns to a plain holding with no secondary quantity, so the next pass does not
  // sell again.
  EXPECT_EQ(r.enTradeKind, tkLongOption);
  EXPECT_EQ(r.liQuantity, 7);
  EXPECT_DOUBLE_EQ(r.dOpenComm, 28);
  EXPECT_EQ(r.liSecQuantity, 0);
}

TEST_F(OptionTradingTest, ClosedAndKeptContractsSplitTheCommissionBetweenThem) {
  // 1 of 7 contracts closed: its share 45 / 7 = 6.43 goes up to 6.45 and the
  // rest keeps the 38.55 left, so the two still make the 45 paid.
  TradeRecordC& r = AddOption(tkClosingSale, false, false, 7, 1.5, 25, 45);
  r.liSecQuantity = 1;
  r.dSecPrice = 1.5;
  Process(r);
  EXPECT_EQ(r.liQuantity, 6);
  EXPECT_DOUBLE_EQ(r.dOpenComm, 38.55);
  // A whole position closed takes all of its commission, as the closing
  // window's analysis shows it, not the commission raised to a twentieth.
  TradeRecordC& whole = AddOption(tkClosingPurchase, false, false, 4, 2.0, 25, 41.01);
  whole.liSecQuantity = 4;
  whole.dSecPrice = 1.5;
  // The first closing already changed the capital gains, so only the difference belongs to this
  // one.
  const double before = state.PersonalInfo->dCapGains;
  Process(whole);
  EXPECT_EQ(whole.bFinished, 1);
  // 41.01 is no multiple of a twentieth; rounded up it would count as 41.05 and the gain would be
  // 0.04 too low.
  EXPECT_DOUBLE_EQ(state.PersonalInfo->dCapGains - before, 800 - 600 - 41.01 - whole.dSecComm);
}

TEST_F(OptionTradingTest, WholeClosingPurchaseFinishesThePosition) {
  TradeRecordC& r = AddOption(tkClosingPurchase, false, false, 4, 2.0, 25, 41);
  r.liSecQuantity = 4;
  r.dSecPrice = 1.5;
  Process(r);
  EXPECT_EQ(r.bFinished, 1);
  // paid 600 + 41 commission; gain 800 - 600 - 41 - 41
  EXPECT_DOUBLE_EQ(Cash(), 10000 - 641);
  // The gain takes off the commissions of both opening and closing, while the cash above falls
  // only by what the closing itself costs.
  EXPECT_DOUBLE_EQ(state.PersonalInfo->dCapGains, 118);
}

TEST_F(OptionTradingTest, ClosingNearTheLastTradingDayIsPricedByTheUnderlying) {
  state.Timer->Today = DateC(17, 3, 5, 3);  // two days before the last trading day
  acme->Stock.dLastTrade = 27.5;
  TradeRecordC& call = AddOption(tkClosingSale, false, false, 2, 1.5, 25, 38);
  call.liSecQuantity = 2;
  EXPECT_TRUE(ClosingCheck(call, Calls(), *state.Timer, 27.5));
  // The call is priced at what it is worth against the share, 27.5 - 25 = 2.5, whatever the
  // series' last premium of 1.5 says.
  EXPECT_DOUBLE_EQ(call.dSecPrice, 2.5);
  call.dPriceLimit = 3.0;
  // The limit is held against the 2.5 just worked out, so a sale wanting at least 3.0 is refused.
  EXPECT_FALSE(ClosingCheck(call, Calls(), *state.Timer, 27.5));

  TradeRecordC& put = AddOption(tkClosingPurchase, false, true, 2, 1.5, 25, 38);
  EXPECT_TRUE(ClosingCheck(put, acme->EquityOptions.At(3), *state.Timer, 27.5));
  EXPECT_EQ(put.dSecPrice, 0.0);  // out of the money: never below 0

  state.Timer->Today = DateC(16, 3, 5, 2);  // three days before: the series' premium
  // The limit of 3.0 and the price of 2.5 left by the earlier checks are reset, or this check
  // would start from them.
  call.dPriceLimit = 0;
  call.dSecPrice = 1.5;
  EXPECT_TRUE(ClosingCheck(call, Calls(), *state.Timer, 27.5));
  EXPECT_DOUBLE_EQ(call.dSecPrice, 1.5);
}

// The last trading day is the 19th, so on the 20th the closing order is dropped but the position
// stays open, and no cash moves.
TEST_F(OptionTradingTest, ClosingOrderAfterTheLastTradingDayFallsBack) {
  state.Timer->Today = DateC(20, 3, 5, 6);
  TradeRecordC& r = AddOption(tkClosingSale, false, false, 2, 1.5, 25, 38);
  r.liSecQuantity = 2;
  r.dSecPrice = 1.5;
  Process(r);
  EXPECT_EQ(r.enTradeKind, tkLongOption);
  EXPECT_EQ(r.liSecQuantity, 0);
  EXPECT_EQ(r.bFinished, 0);
  EXPECT_DOUBLE_EQ(Cash(), 10000);
}

TEST_F(OptionTradingTest, SecondaryOrderForMoreThanIsHeldFallsBack) {
  TradeRecordC& r = AddOption(tkExerciseCall, false, false, 2, 1.5, 25, 38);
  // Three contracts to exercise against two held: the order is cancelled as a whole, not cut down
  // to two.
  r.liSecQuantity = 3;
  Process(r);
  EXPECT_EQ(r.enTradeKind, tkLongOption);
  EXPECT_DOUBLE_EQ(Cash(), 10000);
}

struct AssignmentCase {
  const char* name;
  bool isPut;
  double high;
  std::uint8_t kind;
};

TEST_F(OptionTradingTest, WrittenOptionsAreAssignedBeyondTheStrike) {
  const AssignmentCase cases[] = {
      {"call at the strike", false, 25.0, tkShortOption},
      {"call a cent above", false, 25.01, tkCalledFrom},
      {"put at the strike", true, 25.0, tkShortOption},
      {"put above", true, 26.0, tkShortOption},
      {"put below", true, 24.99, tkPutTo},
  };
  for (const AssignmentCase& c : cases) {
    // Only the day's high changes between cases, and it decides for puts as well as calls: a put
    // is assigned when even the high is below the strike.
    acme->Stock.DailyRecords[1].dHigh = c.high;
    TradeRecordC& r = AddOption(tkShortOption, false, c.isPut, 3, 1.5, 25, 35);
    // An old date, so the check below proves that the assignment stamps today's.
    r.SecDate = DateC(1, 1, 5, 2);
    Process(r);
    EXPECT_EQ(r.enTradeKind, c.kind) << c.name;
    if (c.kind != tkShortOption) {
      // An assignment takes the whole position, here all three contracts.
      EXPECT_EQ(r.liSecQuantity, 3) << c.name;
      EXPECT_TRUE(r.SecDate.SameDay(state.Timer->Today)) << c.name;
    }
  }
  // Index options are measured against the index level instead of a share's high; 1000.05 is just
  // above the strike of 1000.
  state.IndexStats->DailyLevels[1] = 1000.05;
  TradeRecordC& index = AddOption(tkShortOption, true, false, 1, 2, 1000, 37);
  Process(index);
  EXPECT_EQ(index.enTradeKind, tkCalledFrom);
}

TEST_F(OptionTradingTest, PositionsPastExpiryExpire) {
  state.Timer->Today = DateC(23, 3, 5, 2);
  TradeRecordC& bought = AddOption(tkLongOption, false, false, 10, 1.5, 25, 40);
  Process(bought);
  EXPECT_EQ(bought.bFinished, 1);
  // The loss is the premium of 10 × 100 × 1.5 = 1500 plus the 40 commission.
  EXPECT_EQ(host.commentary.back(), "Expired: 10 Mar20ACME25 purchased calls for loss (prem paid + comm) $ 1540");
  EXPECT_EQ(state.PersonalInfo->iLosingTrades, 1);

  // Already marked as assigned, yet past expiry it expires instead of settling. The writer keeps 5
  // × 100 × 2 = 1000 less the 30 commission.
  TradeRecordC& written = AddOption(tkPutTo, false, true, 5, 2, 25, 30);
  written.liSecQuantity = 5;
  Process(written);
  EXPECT_EQ(written.bFinished, 1);
  EXPECT_EQ(host.commentary.back(), "Expired: 5 Mar20ACME25 sold puts for profit (prem rec'd - comm) $ 970");
  EXPECT_DOUBLE_EQ(state.PersonalInfo->dCapGains, -1540 + 970);
  // Expiry books gains and losses only; premiums and commissions moved when the positions were
  // opened.
  EXPECT_DOUBLE_EQ(Cash(), 10000);
}

}  // namespace
