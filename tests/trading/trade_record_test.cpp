/*
 * Tests a trade record through its life: defaults and identity, how long its orders stay in force,
 * its fall back to a plain position, the texts it produces, and its saved form. One record holds
 * two trades, the opening one and a secondary one (a sale, closing or exercise), and the trade
 * kind decides which set of quantity, price and commission a text is made from. StockRecord,
 * OptionRecord and RecordWithEveryField build filled records that the tests then alter. Texts go
 * to the recording host's commentary or to a ticker, where they can be compared.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/binary_io.h"
#include "core/game_context.h"
#include "core/saved_io.h"
#include "core/timer.h"
#include "market/ticker.h"
#include "support/recording_host.h"
#include "trading/trade_record.h"

namespace {

// The order of the members matters: the context takes the host and the timer takes the context,
// and members are built in the order they are declared.
class TradeRecordTest : public ::testing::Test {
 protected:
  RecordingHost host;
  GameContext context{host};
  TimerC timer{context};
};

TEST_F(TradeRecordTest, NewRecordDefaults) {
  const TradeRecordC r;
  EXPECT_EQ(r.dSpare1, 1.0);
  EXPECT_EQ(r.bFinished, 0);
  EXPECT_EQ(r.enTradeKind, tkLongEquity);
  EXPECT_EQ(r.bOpenFilled, 0);
  EXPECT_EQ(r.liQuantity, 0);
  EXPECT_TRUE(r.sSymbol.empty());
  EXPECT_TRUE(r.ExpiryDate.SameDay(DateC()));
  EXPECT_TRUE(r.SpareDate.SameDay(DateC()));
}

// The serial identifies the object, not its contents: a copy gets a new one, and assigning or
// loading into a record changes its data but leaves its serial. Code that finds a record by its
// serial depends on this.
TEST_F(TradeRecordTest, EveryRecordHasASerialOfItsOwnThatNoCopyOrLoadTakes) {
  TradeRecordC a;
  TradeRecordC b;
  EXPECT_NE(a.Serial(), b.Serial());
  const TradeRecordC copy(a);  // NOLINT(performance-unnecessary-copy-initialization): the copy is what is tested
  EXPECT_NE(copy.Serial(), a.Serial());
  const std::uint64_t own = b.Serial();
  b = a;
  EXPECT_EQ(b.Serial(), own);

  BinaryWriter out;
  SaveSaved(out, a);
  const std::vector<std::uint8_t> bytes = out.TakeData();
  BinaryReader in(bytes);
  TradeRecordC loaded;
  const std::uint64_t before = loaded.Serial();
  LoadSaved(in, loaded);
  EXPECT_EQ(loaded.Serial(), before);
}

// One date and one time limit are put into both the opening and the secondary order, so a single
// expected result covers both checks.
struct ValidityCase {
  const char* name;
  std::uint8_t timeLimit;
  DateC dated;
  DateC today;
  bool inForce;
};

// The fixture already derives from the test base, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class OrderValidityTest : public TradeRecordTest, public ::testing::WithParamInterface<ValidityCase> {};

// A day order holds through the next trading day: dated Friday 17 January it is good on Monday the
// 20th and gone on Tuesday the 21st. A good till cancelled order of 1 March holds for 29 days, to
// the 30th. An order dated after today counts as in force. DateC takes day, month, year and
// weekday, with Sunday as 1.
TEST_P(OrderValidityTest, OpeningAndSecondaryUseTheSameRule) {
  const ValidityCase& c = GetParam();
  TradeRecordC r;
  r.enTimeLimit = c.timeLimit;
  r.OpenDate = c.dated;
  r.SecDate = c.dated;
  timer.Today = c.today;
  EXPECT_EQ(r.OpeningOrderValid(timer), c.inForce) << c.name;
  EXPECT_EQ(r.SecondaryOrderValid(timer), c.inForce) << c.name;
}

// Year 0: 17 January is a Friday. Year 1: 1 March is a Thursday.
INSTANTIATE_TEST_SUITE_P(
    TradeRecord, OrderValidityTest,
    ::testing::Values(
        ValidityCase{"Day order from Friday on Monday", tlDay, DateC(17, 1, 0, 6), DateC(20, 1, 0, 2), true},
        ValidityCase{"Day order from Friday on Tuesday", tlDay, DateC(17, 1, 0, 6), DateC(21, 1, 0, 3), false},
        ValidityCase{"Day order on its own day", tlDay, DateC(17, 1, 0, 6), DateC(17, 1, 0, 6), true},
        ValidityCase{"GTC after 29 days", tlGoodTillCancelled, DateC(1, 3, 1, 5), DateC(30, 3, 1, 6), true},
        ValidityCase{"GTC after 30 days", tlGoodTillCancelled, DateC(1, 3, 1, 5), DateC(31, 3, 1, 7), false},
        ValidityCase{"GTC a week old", tlGoodTillCancelled, DateC(17, 1, 0, 6), DateC(24, 1, 0, 6), true},
        ValidityCase{"dated after today", tlDay, DateC(20, 1, 0, 2), DateC(14, 1, 0, 3), true}));

// With Monday a holiday the next trading day after Friday is Tuesday, so the order lasts one day
// longer and ends on Wednesday. The time limit is left at its default, which behaves as a day
// order.
TEST_F(TradeRecordTest, DayOrderRunsOverAHolidayMonday) {
  timer.bHolidaySet = 1;
  timer.HolidaysB[0] = DateC(20, 1, 0, 2);
  TradeRecordC r;
  r.OpenDate = DateC(17, 1, 0, 6);
  timer.Today = DateC(21, 1, 0, 3);
  EXPECT_TRUE(r.OpeningOrderValid(timer));
  timer.Today = DateC(22, 1, 0, 4);
  EXPECT_FALSE(r.OpeningOrderValid(timer));
}

TEST_F(TradeRecordTest, FallBackToThePositionKind) {
  // The index is the kind before and the value the kind after: 0 for held stock, 1 for a long
  // option, 2 for a short one. A closing purchase (5) falls back to 2, since it was buying back a
  // short position.
  const std::uint8_t expected[kTradeKindCount] = {0, 1, 2, 0, 1, 2, 2, 1, 2, 1};
  for (std::uint8_t kind = 0; kind < kTradeKindCount; ++kind) {
    TradeRecordC r;
    r.enTradeKind = kind;
    r.liQuantity = 10;
    r.liSecQuantity = 5;
    r.dSecPrice = 2.5;
    r.dSecComm = 40.0;
    r.FallBack();
    EXPECT_EQ(r.enTradeKind, expected[kind]) << int(kind);
    // The kinds are numbered with the three positions first, so everything from tkSellStock on is
    // a secondary trade. Only those have their secondary numbers cleared; a plain position keeps
    // them, and the opening quantity stays in either case.
    const bool secondary = kind >= tkSellStock;
    EXPECT_EQ(r.liSecQuantity, secondary ? 0 : 5) << int(kind);
    EXPECT_EQ(r.dSecPrice, secondary ? 0.0 : 2.5) << int(kind);
    EXPECT_EQ(r.dSecComm, secondary ? 0.0 : 40.0) << int(kind);
    EXPECT_EQ(r.liQuantity, 10);
  }
}

TEST_F(TradeRecordTest, SecurityTypes) {
  struct Case {
    std::uint8_t kind, isIndex, isPut;
    const char* text;
  };
  // The text names the position held, not the trade in progress, so a closing sale of puts (4)
  // still reads Long Equity Put. Kind 10 is one past the last and gives Unknown.
  const Case cases[] = {{0, 0, 0, "Long Equity"},       {3, 0, 0, "Long Equity"},      {1, 0, 0, "Long Equity Call"},
                        {4, 0, 1, "Long Equity Put"},   {7, 1, 0, "Long Index Call"},  {9, 1, 1, "Long Index Put"},
                        {2, 0, 0, "Short Equity Call"}, {5, 0, 1, "Short Equity Put"}, {6, 1, 0, "Short Index Call"},
                        {8, 1, 1, "Short Index Put"},   {10, 0, 0, "Unknown"}};
  for (const Case& c : cases) {
    TradeRecordC r;
    r.enTradeKind = c.kind;
    r.bIsIndex = c.isIndex;
    r.bIsPut = c.isPut;
    EXPECT_EQ(r.SecurityType(), c.text) << int(c.kind);
  }
}

TradeRecordC StockRecord() {
  TradeRecordC r;
  r.sSymbol = "ABC";
  r.liQuantity = 500;
  r.dPrice = 12.5;
  r.dOpenComm = 65.0;
  r.bOpenFilled = 1;
  return r;
}

// The opening numbers (5 at 1.5) differ from the secondary ones (3 at 2.25), so a text made from
// the wrong set shows at once.
TradeRecordC OptionRecord(std::uint8_t kind, bool index, bool put) {
  TradeRecordC r;
  r.enTradeKind = kind;
  r.sSymbol = index ? "Index" : "ABC";
  r.bIsIndex = index;
  r.bIsPut = put;
  r.ExpiryDate = DateC(21, 6, 0, 6);
  r.dStrike = index ? 1250.0 : 25.0;
  r.liMultiplier = 100;
  r.liQuantity = 5;
  r.dPrice = 1.5;
  r.dOpenComm = 42.5;
  r.liSecQuantity = 3;
  r.dSecPrice = 2.25;
  r.dSecComm = 41.0;
  r.bOpenFilled = 1;
  return r;
}

TEST_F(TradeRecordTest, DescribeStockTrades) {
  TradeRecordC r = StockRecord();
  r.DescribeTrade(host, "", 0.0);
  // Only the kind and the secondary numbers change; the opening purchase stays in the record, but
  // the text now describes the sale.
  r.enTradeKind = tkSellStock;
  r.liSecQuantity = 300;
  r.dSecPrice = 14.0;
  r.dSecComm = 55.0;
  r.DescribeTrade(host, "", 0.0);
  // The sign of the gain picks the word: below zero it reads Loss with the amount unsigned, and
  // zero reads Profit. A purchase has no such part.
  r.DescribeTrade(host, "to cover cash shortfall", -12.35);
  ASSERT_EQ(host.commentary.size(), 3u);
  EXPECT_EQ(host.commentary[0], "Purchased 500 ABC at $ 12.5   Paid: $ 6250  Comm: $ 65");
  EXPECT_EQ(host.commentary[1], "Sold 300 ABC at $ 14   Received: $ 4200  Comm: $ 55  Profit: $ 0");
  EXPECT_EQ(host.commentary[2],
            "Sold 300 ABC at $ 14 to cover cash shortfall  Received: $ 4200  Comm: $ 55  Loss: $ 12.35");
}

TEST_F(TradeRecordTest, DescribeOptionTrades) {
  struct Case {
    std::uint8_t kind;
    bool index, put;
    const char* note;
    double gain;
    const char* line;
  };
  // Option amounts include the multiplier: 5 * 100 * 1.5 = 750 to open and 3 * 100 * 2.25 = 675 to
  // close. Exercises and assignments show the strike value instead of the price, 3 * 100 * 25 =
  // 7500, or 375000 for the index at 1250. The runs of blanks belong to the text, because an empty
  // note leaves the blanks around it standing.
  const Case cases[] = {
      {1, false, false, "", 0, "Purchased 5 Jun21ABC25 calls  at $ 1.5  Paid: $ 750  Comm: $ 42.5"},
      {2, true, true, "", 0, "Sold 5 Jun21Index1250 puts  at $ 1.5  Received: $ 750  Comm: $ 42.5"},
      {4, false, true, "", 32.5,
       "Closing sale 3 Jun21ABC25 puts  at $ 2.25  Received: $ 675  Comm: $ 41  Profit: $ 32.5"},
      {5, false, false, "", -180,
       "Closing purchase 3 Jun21ABC25 calls  at $ 2.25  Paid: $ 675  Comm: $ 41  Loss: $ 180"},
      {6, false, false, "", 10,
       "Called from on 3 Jun21ABC25 sold calls   Strike value: $ 7500  Comm: $ 41  Profit: $ 10"},
      {7, false, false, "", -5, "Exercised 3 Jun21ABC25 purchased calls   Strike value: $ 7500  Comm: $ 41  Loss: $ 5"},
      {8, true, true, "", 0,
       "Put to on 3 Jun21Index1250 sold puts   Strike level value: $ 375000  Comm: $ 41  Profit: $ 0"},
      {9, false, true, "to cover exercised options", 1,
       "Exercised 3 Jun21ABC25 purchased puts to cover exercised options  Strike value: $ 7500  Comm: $ 41  "
       "Profit: $ 1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OptionRecord(c.kind, c.index, c.put).DescribeTradeText(c.note, c.gain), c.line) << int(c.kind);
  }
}

TEST_F(TradeRecordTest, DescribeTradeIsCutTo255) {
  TradeRecordC r = StockRecord();
  // A note of 300 characters alone exceeds the limit. The line is cut at its end, so the beginning
  // checked below stays whole.
  r.DescribeTrade(host, std::string(300, 'x'), 0.0);
  ASSERT_EQ(host.commentary.size(), 1u);
  EXPECT_EQ(host.commentary[0].size(), kDescribeTradeCapacity);
  EXPECT_EQ(host.commentary[0].substr(0, 24), "Purchased 500 ABC at $ 1");
}

TEST_F(TradeRecordTest, TickerTexts) {
  TradeRecordC stock = StockRecord();
  EXPECT_EQ(stock.TickerText(), "500ABC12.5");
  stock.enTradeKind = tkSellStock;
  stock.liSecQuantity = 200;
  stock.dSecPrice = 13.125;
  EXPECT_EQ(stock.TickerText(), "200ABC13.125");
  // Without a filled opening there is nothing to show, even for a record whose kind is already a
  // sale.
  stock.bOpenFilled = 0;
  EXPECT_EQ(stock.TickerText(), "");

  EXPECT_EQ(OptionRecord(tkLongOption, false, false).TickerText(), "5Jun21ABC25Calls1.5");
  EXPECT_EQ(OptionRecord(tkShortOption, true, true).TickerText(), "5Jun21Index1250Puts1.5");
  // CL marks a closing and EX an exercise or assignment; an opening trade has no prefix. The EX
  // texts leave out the expiry, the option type and the price.
  EXPECT_EQ(OptionRecord(tkClosingPurchase, false, true).TickerText(), "CL3Jun21ABC25Puts2.25");
  EXPECT_EQ(OptionRecord(tkExercisePut, false, true).TickerText(), "EX3ABC25");
  EXPECT_EQ(OptionRecord(tkCalledFrom, true, false).TickerText(), "EX3Index1250");

  TradeRecordC closing = OptionRecord(tkClosingSale, false, false);
  // The long symbol and quantity push the text past the ticker's 40 characters, so the end is
  // lost: the last letter of Calls and the whole price.
  closing.sSymbol = std::string(11, 'S');
  closing.liSecQuantity = 1234567890;
  closing.dStrike = 1234.125;
  closing.dSecPrice = 12.375;
  // CL1234567890Jun21SSSSSSSSSSS1234.125Calls12.375 is 47 characters.
  EXPECT_EQ(closing.TickerText(), "CL1234567890Jun21SSSSSSSSSSS1234.125Call");
}

TEST_F(TradeRecordTest, PostToTickerSetsTextAndPushesHistory) {
  TickerC ticker;
  TradeRecordC unfilled = StockRecord();
  unfilled.bOpenFilled = 0;
  unfilled.PostToTicker(ticker);
  EXPECT_EQ(ticker.sText, "");
  EXPECT_EQ(ticker.History[0], kNoTradeYetText);

  StockRecord().PostToTicker(ticker);
  EXPECT_EQ(ticker.sText, "500ABC12.5");
  EXPECT_EQ(ticker.History[0], "500ABC12.5");
  EXPECT_EQ(ticker.History[1], kNoTradeYetText);
  EXPECT_EQ(ticker.History.size(), kTickerHistoryLines);
}

// A record whose every field differs from the defaults.
TradeRecordC RecordWithEveryField() {
  // A field left at its default would pass the save and load test even if loading dropped its
  // value, so a new saved field needs a distinct value here.
  TradeRecordC r = OptionRecord(tkExerciseCall, true, true);
  r.dSpare1 = 2.5;
  r.bFinished = 1;
  r.enTimeLimit = tlGoodTillCancelled;
  r.enFillHow = fhAnyPart;
  r.sSecurity = "Index";
  r.dPriceLimit = 3.125;
  r.OpenDate = DateC(2, 3, 4, 5);
  r.bOpenMailed = 1;
  r.SecDate = DateC(6, 3, 4, 2);
  r.bSecMailed = 1;
  r.dMargin = 1.5;
  r.dLoan = 2.5;
  r.LastTradeDate = DateC(20, 6, 0, 5);
  r.bSpare2 = 7;
  r.iSeries = 8;
  r.SpareDate = DateC(9, 9, 9, 3);
  r.liSpare3 = -4;
  r.iSpare4 = -5;
  return r;
}

TEST_F(TradeRecordTest, SaveAndLoadEveryField) {
  const TradeRecordC r = RecordWithEveryField();
  BinaryWriter out;
  SaveSaved(out, r);
  std::vector<std::uint8_t> bytes = out.TakeData();
  ASSERT_EQ(bytes.size(), kTradeRecordSize);
  std::int32_t secQuantity = 0;
  // Copying the bytes avoids a read through a misaligned pointer. The check fixes the offset at
  // 136 and assumes a machine that stores the low byte first, as the record does.
  std::memcpy(&secQuantity, bytes.data() + 136, 4);  // after the secondary date
  EXPECT_EQ(secQuantity, 3);
  // In two's complement the high byte of -5 is 0xFF, and with the low byte first it is the last
  // one written.
  EXPECT_EQ(bytes[270], 0xFF);  // iSpare4 -5 ends the record

  TradeRecordC back;
  BinaryReader in(bytes);
  LoadSaved(in, back);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(in.Remaining(), 0u);
  BinaryWriter again;
  SaveSaved(again, back);
  // Saving the loaded record again compares every stored field at once. A mix-up made alike in
  // saving and loading could still match, which is why some members are also checked by name.
  EXPECT_EQ(again.Data(), bytes);
  EXPECT_EQ(back.sSecurity, "Index");
  EXPECT_EQ(back.iSeries, 8);
  EXPECT_EQ(back.iSpare4, -5);
  EXPECT_TRUE(back.LastTradeDate.SameDay(DateC(20, 6, 0, 5)));
}

TEST_F(TradeRecordTest, TruncatedRecordFailsTheRead) {
  BinaryWriter out;
  SaveSaved(out, StockRecord());
  std::vector<std::uint8_t> bytes = out.TakeData();
  // 200 bytes end inside the record. Loading reports nothing itself; the reader remembers that it
  // ran out, so the caller must ask Ok() afterwards.
  bytes.resize(200);
  TradeRecordC back;
  BinaryReader in(bytes);
  LoadSaved(in, back);
  EXPECT_FALSE(in.Ok());
}

}  // namespace
