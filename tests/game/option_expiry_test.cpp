#include <gtest/gtest.h>

#include "core/rounding.h"
#include "game/option_expiry.h"
#include "support/option_fixture.h"

namespace {

class OptionSettlementTest : public OptionFixture {
 protected:
  // Market price and the five previous closes of ACME.
  void MarketAt(double price) { SetCloses(price, price); }

  // The reference is taken before the pointer is moved into the list. The move hands over
  // ownership without relocating the company, so the caller's reference stays good.
  CompanyC& AddCompany(const char* name, const char* symbol, double price) {
    auto company = std::make_unique<CompanyC>(context);
    company->sName = name;
    company->Stock.sSymbol = symbol;
    for (std::size_t i = 0; i <= 5; ++i) company->Stock.DailyRecords[i].dClose = price;
    company->Stock.dLastTrade = price;
    CompanyC& ref = *company;
    state.Companies.push_back(std::move(company));
    return ref;
  }

  // The secondary quantity is set to the full contract count, so settlement covers the whole
  // position and no part of it stays open.
  TradeRecordC& Settling(std::uint8_t kind, bool isIndex, bool isPut, std::int32_t contracts, double premium,
                         double strike, double openComm) {
    TradeRecordC& x = AddOption(kind, isIndex, isPut, contracts, premium, strike, openComm);
    x.liSecQuantity = contracts;
    return x;
  }

  // The kinds, records and cash of the events reported.
  void ExpectEvents(const std::vector<RecordingHost::Reported>& expected) {
    ASSERT_EQ(host.events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(host.events[i].kind, expected[i].kind) << i;
      EXPECT_EQ(host.events[i].serial, expected[i].serial) << i;
      EXPECT_DOUBLE_EQ(host.events[i].cash, expected[i].cash) << i;
    }
  }

  // Counts back from the last line, 0 being the last. If fromEnd reaches past the first line, the
  // unsigned index wraps to a huge value and at() throws, failing the test instead of reading out
  // of range.
  bool CommentaryEndsWith(std::size_t fromEnd, const std::string& tail) {
    const std::string& line = host.commentary.at(host.commentary.size() - 1 - fromEnd);
    // The length test has to come first, since the subtraction would wrap for a line shorter than
    // the tail.
    return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
  }
};

// The index settles at 1001, one point above the strike, so two contracts bring 1 x 100 x 2 = 200
// and no shares change hands.
TEST_F(OptionSettlementTest, IndexCallsSettleInCashAtTheSettlementLevel) {
  state.IndexStats->DailyLevels = {1010, 1000, 990, 990, 990, 980};
  state.Broker->IdxOpComm.dIdxOpBase = 26;  // 30 for two contracts
  TradeRecordC& x = Settling(tkExerciseCall, true, false, 2, 0.5, 1000, 39);
  Process(x);
  EXPECT_DOUBLE_EQ(Cash(), 10000 + 200 - 30);
  // 170 is the 200 received less the 30 commission; 39 is the opening commission and 100 the
  // premium, 0.5 x 100 x 2.
  EXPECT_DOUBLE_EQ(state.PersonalInfo->dCapGains, 170 - 39 - 100);
  EXPECT_EQ(x.bFinished, 1);
  // Settling takes the contracts off the series' open interest with no floor at zero, hence a
  // negative count here.
  EXPECT_EQ(state.IndexOptions->At(1).liOpenInterest, -2);
  ASSERT_EQ(host.commentary.size(), 1u);
  EXPECT_NE(host.commentary[0].find("Strike level value: $ 200000  Comm: $ 30"), std::string::npos);
}

TEST_F(OptionSettlementTest, ExercisedCallsTakeUpSharesAtTheStrike) {
  Cash() = 20000;
  host.watchedCash = &Cash();
  MarketAt(27);
  TradeRecordC& x = Settling(tkExerciseCall, false, false, 5, 1.5, 25, 42.5);
  Process(x);
  // The exercise is told first; the shares' payment moves with their delivery.
  ExpectEvents({{GameEventKind::Trade, x.Serial(), LapseReason::None, 0, 20000},
                {GameEventKind::Delivery, Record(1).Serial(), LapseReason::None, 70, 20000 - 12570}});
  EXPECT_EQ(host.events[1].amount, 70);
  EXPECT_DOUBLE_EQ(Cash(), 20000 - 12500 - 70);
  EXPECT_EQ(x.bFinished, 1);
  ASSERT_EQ(state.TradeRecords.size(), 2u);
  const TradeRecordC& shares = Record(1);
  EXPECT_EQ(shares.enTradeKind, tkLongEquity);
  EXPECT_EQ(shares.bOpenFilled, 1);
  EXPECT_EQ(shares.liQuantity, 500);
  EXPECT_EQ(shares.dPrice, 25);
  EXPECT_DOUBLE_EQ(shares.dOpenComm, 42.5);
  EXPECT_EQ(shares.sSymbol, "ACME");
  EXPECT_EQ(acme->Stock.dLastTrade, 25);
  EXPECT_DOUBLE_EQ(state.PersonalInfo->dCapGains, -(750 + 42.5));
  // The stock commission paid now; the option's 42.5 was counted when it was bought.
  EXPECT_DOUBLE_EQ(state.Broker->dTotalCommission, 70);
  ASSERT_EQ(host.commentary.size(), 2u);
  EXPECT_EQ(host.commentary[0], "Purchased 500 ACME at $ 25 to cover exercised options  Paid: $ 12500  Comm: $ 42.5");
  EXPECT_EQ(host.commentary[1].rfind("Exercised 5 ", 0), 0u);  // the option's own line last
}

TEST_F(OptionSettlementTest, CalledAwayBuysTheMissingSharesThenDeliversOldestFirst) {
  host.watchedCash = &Cash();
  MarketAt(27);
  AddShares(300, 20, 45);
  TradeRecordC& x = Settling(tkCalledFrom, false, false, 5, 1.5, 25, 42.5);
  Process(x);
  ASSERT_EQ(state.TradeRecords.size(), 3u);
  // The assignment, the purchase that covers it, and the two deliveries, each with its own cash.
  ExpectEvents({{GameEventKind::Trade, x.Serial(), LapseReason::None, 0, 10000},
                {GameEventKind::Trade, Record(2).Serial(), LapseReason::None, 0, 10000 - 5452},
                {GameEventKind::Delivery, Record(0).Serial(), LapseReason::None, 42, 10000 - 5452 + 7458},
                {GameEventKind::Delivery, Record(2).Serial(), LapseReason::None, 28, 10000 - 5452 + 7458 + 4972}});
  const TradeRecordC& old = Record(0);
  const TradeRecordC& bought = Record(2);
  EXPECT_EQ(bought.liQuantity, 200);
  EXPECT_EQ(bought.dPrice, 27);
  EXPECT_DOUBLE_EQ(bought.dOpenComm, 52);
  EXPECT_EQ(old.bFinished, 1);
  EXPECT_EQ(bought.bFinished, 1);
  // The commission on 500 shares at 25 (70) is split by 70 × shares / 500,
  // each part rounded up to a twentieth: the parts add up to 70.
  EXPECT_EQ(old.dSecComm, 42);
  EXPECT_EQ(bought.dSecComm, 28);
  EXPECT_EQ(old.dSecPrice, 25);
  EXPECT_DOUBLE_EQ(Cash(), 10000 - 5400 - 52 + 7500 - 42 + 5000 - 28);
  EXPECT_EQ(x.bFinished, 1);
  ASSERT_EQ(host.commentary.size(), 4u);
  EXPECT_EQ(host.commentary[0].rfind("Purchased 200 ACME at $ 27 to cover exercised options", 0), 0u);
  EXPECT_EQ(host.commentary[1].rfind("Sold 300 ACME at $ 25 to cover exercised options", 0), 0u);
  EXPECT_EQ(host.commentary[2].rfind("Sold 200 ACME at $ 25 to cover exercised options", 0), 0u);
  EXPECT_EQ(host.commentary[3].rfind("Called from on 5 ", 0), 0u);
  EXPECT_TRUE(CommentaryEndsWith(0, "Profit: $ 707.5"));
}

// Two bought calls with a strike of 20 supply the missing 200 shares for 4000, where the market
// would ask 5400. Nothing is then left to buy at 27.
TEST_F(OptionSettlementTest, CalledAwayExercisesTheInTheMoneyCallsFirst) {
  MarketAt(27);
  AddShares(300, 20, 45);
  TradeRecordC& calls = AddOption(tkLongOption, false, false, 2, 1, 20, 38);
  TradeRecordC& x = Settling(tkCalledFrom, false, false, 5, 1.5, 25, 42.5);
  Process(x);
  EXPECT_EQ(calls.bFinished, 1);
  EXPECT_EQ(calls.enTradeKind, tkExerciseCall);
  ASSERT_EQ(state.TradeRecords.size(), 4u);
  const TradeRecordC& takenUp = Record(3);
  EXPECT_EQ(takenUp.liQuantity, 200);
  EXPECT_EQ(takenUp.dPrice, 20);
  EXPECT_EQ(takenUp.bFinished, 1);  // delivered with the 300
  EXPECT_EQ(Record(0).bFinished, 1);
  // Calls exercised: 4000 + 50; delivery: 12500 less 70 commission.
  EXPECT_DOUBLE_EQ(Cash(), 10000 - 4050 + 7500 - 70 + 5000);
  EXPECT_DOUBLE_EQ(state.Broker->dTotalCommission, 50 + 70);
}

// The shortage is 500 - 250 = 250 shares, which is rounded up to 300 because purchases are made in
// whole hundreds. The 50 left after delivery stay as an ordinary open position.
TEST_F(OptionSettlementTest, UncoveredAssignmentBuysWholeHundredsAndKeepsTheRest) {
  MarketAt(27);
  AddShares(250, 20, 45);
  TradeRecordC& x = Settling(tkCalledFrom, false, false, 5, 1.5, 25, 42.5);
  Process(x);
  ASSERT_EQ(state.TradeRecords.size(), 3u);
  const TradeRecordC& bought = Record(2);
  EXPECT_EQ(bought.bFinished, 0);
  EXPECT_EQ(bought.enTradeKind, tkLongEquity);
  EXPECT_EQ(bought.liQuantity, 50);
  // 300 bought at a commission of 58; 250 of them delivered.
  EXPECT_DOUBLE_EQ(bought.dOpenComm, 58 - RoundUpToTwentieth(58.0 / 300 * 250));
  EXPECT_EQ(bought.liSecQuantity, 0);
}

TEST_F(OptionSettlementTest, AssignmentOfAHugeDamagedQuantityBuysWholeLotsWithoutWrapping) {
  MarketAt(27);
  // From a damaged saved game: contracts whose shares pass the 32-bit range.
  TradeRecordC& x = Settling(tkCalledFrom, false, false, 30000000, 1.5, 25, 42.5);
  Process(x);
  ASSERT_GE(state.TradeRecords.size(), 2u);
  const TradeRecordC& bought = Record(1);
  EXPECT_GT(bought.liQuantity, 0);
  // 30000000 contracts stand for 3000000000 shares, above the 32-bit maximum of 2147483647. That
  // maximum is no multiple of 100, so capping at it would not be enough to pass this check.
  EXPECT_EQ(bought.liQuantity % 100, 0);
}

// A damaged file's position of fewer than no shares, in a delivery near the
// 32-bit limit: the count of shares still to deliver stays within range, and
// the positions after it are delivered.
TEST_F(OptionSettlementTest, DeliveryNearTheLimitPastANegativePositionStaysInRange) {
  MarketAt(27);
  AddShares(-100, 20, 0);
  const TradeRecordC& held = AddShares(1000, 20, 45);
  TradeRecordC& x = Settling(tkCalledFrom, false, false, 21474836, 1.5, 25, 42.5);  // 2147483600 shares
  Process(x);
  ASSERT_EQ(state.TradeRecords.size(), 4u);
  EXPECT_EQ(held.bFinished, 1);
  // The shares bought to cover are delivered too, but for what the count
  // held at the limit leaves.
  EXPECT_LT(Record(3).liQuantity, 100);
}

TEST_F(OptionSettlementTest, PutAssignmentSellsTheSameStockFirstToCoverCash) {
  Cash() = 1000;
  MarketAt(20);
  CompanyC& beta = AddCompany("Beta Inc", "BETA", 10);
  AddShares(100, 18);
  auto other = std::make_unique<TradeRecordC>();
  other->bOpenFilled = 1;
  other->sSecurity = "Beta Inc";
  other->sSymbol = "BETA";
  other->liQuantity = 500;
  other->dPrice = 10;
  state.TradeRecords.push_back(std::move(other));
  TradeRecordC& x = Settling(tkPutTo, false, true, 2, 1, 25, 37);
  Process(x);
  // 5052 paid for the 200 shares put to the player: cash -4052. Taking them
  // up at 25 made that the market price, held to 21 by the sale check; then
  // 100 ACME sold at 21 and 141 of the 200 (Nearest(2952 / 21)).
  EXPECT_EQ(Record(0).bFinished, 1);
  EXPECT_EQ(Record(0).dSecPrice, 21);
  const TradeRecordC& takenUp = Record(3);
  EXPECT_EQ(takenUp.liQuantity, 59);
  EXPECT_EQ(takenUp.enTradeKind, tkLongEquity);
  // The amount to raise is the overdraft plus 1000: after the 2100, cash is -1952 and 2952 is
  // sought. The covering sales are charged no commission here, and cash ends at 1009.
  EXPECT_DOUBLE_EQ(Cash(), 1000 - 5052 + 2100 + 141 * 21);
  EXPECT_EQ(Record(1).liQuantity, 500);  // the other stock was not needed
  EXPECT_EQ(Record(1).bFinished, 0);
  EXPECT_EQ(beta.Stock.dLastTrade, 10);
  EXPECT_EQ(host.commentary.back().rfind("Put to on 2 ", 0), 0u);
}

// Selling all 200 ACME taken up leaves cash at -1952, so the search moves on to BETA. Its 295
// shares at 10 bring cash to 998, as rounding to the nearest share may end slightly under 1000.
TEST_F(OptionSettlementTest, PutAssignmentSellsOtherStocksWhenTheSameStockIsNotEnough) {
  Cash() = 1000;
  MarketAt(10);
  AddCompany("Beta Inc", "BETA", 10);
  auto other = std::make_unique<TradeRecordC>();
  other->bOpenFilled = 1;
  other->sSecurity = "Beta Inc";
  other->sSymbol = "BETA";
  other->liQuantity = 500;
  other->dPrice = 8;
  TradeRecordC& beta = *other;
  state.TradeRecords.push_back(std::move(other));
  TradeRecordC& x = Settling(tkPutTo, false, true, 2, 1, 25, 37);
  Process(x);
  // -4052, +2100 for the 200 shares at 10.5 (the band above the closes of
  // 10), then Nearest(2952 / 10) = 295 BETA.
  EXPECT_EQ(beta.liQuantity, 205);
  EXPECT_DOUBLE_EQ(Cash(), 1000 - 5052 + 2100 + 2950);
  EXPECT_EQ(x.bFinished, 1);
}

TEST_F(OptionSettlementTest, WrittenIndexCallsExerciseBoughtIndexCallsToCoverCash) {
  state.IndexStats->DailyLevels = {1010, 1000, 990, 990, 990, 980};  // settles at 1001
  Cash() = 100;
  host.watchedCash = &Cash();
  TradeRecordC& cover = AddOption(tkLongOption, true, false, 20, 1, 980, 75);
  cover.iSeries = 2;
  TradeRecordC& x = Settling(tkCalledFrom, true, false, 10, 1, 990, 55);
  Process(x);
  // The assignment is told with its own payment, before the exercise that covers it.
  ExpectEvents({{GameEventKind::Trade, x.Serial(), LapseReason::None, 0, 100 - 11055},
                {GameEventKind::Trade, cover.Serial(), LapseReason::None, 0, 100 - 11055 + 20945}});
  // Paid 11000 + 55: -10955. Nearest(11055 / 1100) = 10 of the 20 calls bring
  // in 21000 - 55.
  EXPECT_EQ(cover.liQuantity, 10);
  EXPECT_EQ(cover.enTradeKind, tkLongOption);
  EXPECT_EQ(cover.bFinished, 0);
  EXPECT_DOUBLE_EQ(Cash(), 100 - 11055 + 20945);
  EXPECT_EQ(x.bFinished, 1);
  ASSERT_EQ(host.commentary.size(), 2u);
  EXPECT_NE(host.commentary[0].find("to cover cash shortfall"), std::string::npos);
  EXPECT_EQ(host.commentary[1].rfind("Called from on 10 ", 0), 0u);
}

// Shares carrying a loan are passed over twice: first as a source of shares for delivery, then as
// something to sell when cash runs short.
TEST_F(OptionSettlementTest, MarginPositionsAreNeitherDeliveredNorSoldToCover) {
  MarketAt(27);
  TradeRecordC& margined = AddShares(300, 20, 45);
  margined.dMargin = 3000;
  margined.dLoan = 3000;
  TradeRecordC& called = Settling(tkCalledFrom, false, false, 5, 1.5, 25, 42.5);
  Process(called);
  // All 500 shares bought at the market and delivered; the loan stays.
  ASSERT_EQ(state.TradeRecords.size(), 3u);
  EXPECT_EQ(Record(2).liQuantity, 500);
  EXPECT_EQ(Record(2).bFinished, 1);
  EXPECT_EQ(margined.liQuantity, 300);
  EXPECT_EQ(margined.enTradeKind, tkLongEquity);
  EXPECT_EQ(margined.bFinished, 0);
  EXPECT_EQ(margined.dLoan, 3000);

  // The put costs 5052, so this balance forces a cash shortage in which the margined shares could
  // have been chosen.
  Cash() = 1000;
  TradeRecordC& put = Settling(tkPutTo, false, true, 2, 1, 25, 37);
  Process(put);
  EXPECT_EQ(margined.liQuantity, 300);
  EXPECT_EQ(margined.bFinished, 0);
  EXPECT_EQ(margined.dLoan, 3000);
}

TEST_F(OptionSettlementTest, ExercisedPutsDeliverSharesHeld) {
  MarketAt(22);
  AddShares(200, 20, 45);
  TradeRecordC& x = Settling(tkExercisePut, false, true, 2, 1, 25, 38);
  x.dSecComm = 51;  // the exercise order's estimate
  Process(x);
  EXPECT_EQ(Record(0).bFinished, 1);
  EXPECT_DOUBLE_EQ(Cash(), 10000 + 5000 - 52);
  // Only the sale's commission was charged; the estimate is not counted.
  EXPECT_DOUBLE_EQ(state.Broker->dTotalCommission, 52);
  EXPECT_EQ(x.dSecComm, 0.0);
  EXPECT_NE(host.commentary.back().find("Strike value: $ 5000  Comm: $ 0  Loss: $ 238"), std::string::npos);
  // The first bracket is the gain on the shares, 903 after both commissions; the second is the
  // option's cost of 238. The two are booked separately and net to 665.
  EXPECT_DOUBLE_EQ(state.PersonalInfo->dCapGains, (5000 - 45 - 52 - 4000) - (200 + 38));
  EXPECT_EQ(state.TradeRecords.size(), 2u);
}

}  // namespace
