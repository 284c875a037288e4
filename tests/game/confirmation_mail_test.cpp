/*
 * Checks which trade records are due a confirmation mail, what the letter says and where the mail
 * moves. DispatchConfirmationMail picks the records and flags each one, so a second call over the
 * same list returns nothing. ComposeConfirmationMail takes its figures from the opening or the
 * closing half of a record, depending on the trade kind, and its colour, quip and initials from
 * draws seeded by the host's clock. The tests repeat those draws with a generator of their own, so
 * both must read the same clock time and draw in the same order.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/game_context.h"
#include "core/timer.h"
#include "game/confirmation_mail.h"
#include "support/recording_host.h"
#include "trading/trade_record.h"

namespace {

// One record and the mail expected for it. Its opening half is openFilled and quantity; finished
// and secQuantity describe the closing half.
struct MailCase {
  const char* name;
  std::uint8_t kind;
  std::uint8_t openFilled, finished;
  std::int32_t quantity, secQuantity;
  // True puts the expiry on 27 March, a week after the closing date; false puts both on 20 March.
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
  // At most one flag is set: a mail for an opening marks bOpenMailed, one for a closing
  // bSecMailed, and a record passed over keeps both at 0.
  EXPECT_EQ(r.bOpenMailed, c.mailed && !c.closingFlag ? 1 : 0) << c.name;
  EXPECT_EQ(r.bSecMailed, c.mailed && c.closingFlag ? 1 : 0) << c.name;
  EXPECT_TRUE(DispatchConfirmationMail(records).empty()) << c.name;
}

// An opening kind is mailed when filled and not finished, so an option that expired worthless gets
// none. A closing kind waits until it is finished with secQuantity equal to quantity: 5 of 5 is
// mailed, 3 of 5 is not. Expiry on the closing date holds back the assignment but not the closing
// purchase.
INSTANTIATE_TEST_SUITE_P(
    Records, MailSelectionTest,
    ::testing::Values(MailCase{"filled purchase", tkLongEquity, 1, 0, 500, 0, true, true, false},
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
  // Sorted neither up nor down, so sorting by quantity would show.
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

// The letter of one mail, against a clock with no holidays.
class MailTextTest : public ::testing::Test {
 protected:
  // The mails are written at a clock of their own: a reseed at the clock of
  // the timer's would continue its draws.
  MailTextTest() {
    timer.bHolidaySet = 2;
    host.now = ClockTime{14, 0, 0, 0};
  }

  // Monday 5 January of year 0.
  TradeRecordC Purchase() {
    TradeRecordC r;
    r.enTradeKind = tkLongEquity;
    r.bOpenFilled = 1;
    r.sSymbol = "ABC";
    r.OpenDate = DateC(5, 1, 0, DateC::kMonday);
    r.liQuantity = 500;
    r.dPrice = 12.5;
    r.dOpenComm = 65;
    return r;
  }

  // The draws a mail makes: colour and quip after one reseed, initials after
  // another in the same hundredth, which continues the sequence.
  std::array<int, 3> ExpectedDraws() {
    // One Reseed stands for the mail's two. The bounds and the order must match the mail's own,
    // since every draw moves the same sequence on.
    GameRandom probe;
    probe.Reseed(host.now);
    const int colour = probe.Random(3);
    const int quip = probe.Random(8);
    return {colour, quip, probe.Random(2)};
  }

  // Declaration order matters: the context is built on the host and the timer on the context.
  RecordingHost host;
  GameContext context{host};
  TimerC timer{context};
};

TEST_F(MailTextTest, APurchaseReadsAsTheLetterOfTheExample) {
  const ConfirmationMail mail = ComposeConfirmationMail(Purchase(), "Robin", timer, context);
  EXPECT_EQ(mail.sAddress, "To: Robin");
  // 500 × 12.5 is 6250, and a purchase adds the commission: 6315. Five trading days from Monday 5
  // January lead to Monday 12 January.
  const std::array<std::string, 10> expected{"Taviro Broker Client: Robin",
                                             "As agents for your account, we confirm",
                                             "the following purchase on Mon  Jan 5, 000 of ",
                                             "500 ABC at $ 12.5",
                                             "$ 6250",
                                             "comm $ 65",
                                             "net $ 6315",
                                             "Settle on Mon  Jan 12, 000",
                                             "Representative",
                                             ExpectedDraws()[2] == 0 ? "DLW" : "WZ"};
  EXPECT_EQ(mail.sLabels, expected);
}

TEST_F(MailTextTest, ColourQuipAndInitialsComeFromTheReseededDraws) {
  const std::array<MailColour, 3> colours{{{255, 255, 232}, {164, 200, 240}, {255, 255, 128}}};
  const char* quips[] = {"Hey, cut that out!",  "Ouch! That hurt.",    "How would you like your head poked?!",
                         "Leave me alone!",     "Quit bugging me!",    "If you're looking for a friend, get a dog!",
                         "Lunch is for wimps!", "Money doesn't sleep!"};
  // Every colour and several quips over a range of clock times.
  std::set<int> coloursSeen;
  for (int hundredths = 0; hundredths < 40; ++hundredths) {
    // With the clock unchanged, the mail's reseed would carry on its old sequence while the probe
    // began afresh, and the two would no longer agree.
    host.now.hundredths = hundredths;
    const auto draws = ExpectedDraws();
    const ConfirmationMail mail = ComposeConfirmationMail(Purchase(), "Robin", timer, context);
    EXPECT_EQ(mail.background.r, colours[draws[0]].r);
    EXPECT_EQ(mail.background.g, colours[draws[0]].g);
    EXPECT_EQ(mail.background.b, colours[draws[0]].b);
    EXPECT_EQ(mail.sQuip, quips[draws[1]]);
    EXPECT_EQ(mail.sLabels[9], draws[2] == 0 ? "DLW" : "WZ");
    coloursSeen.insert(draws[0]);
  }
  EXPECT_EQ(coloursSeen.size(), 3u);
}

TEST_F(MailTextTest, ASaleSettlesOnTheFifthTradingDayAcrossTheWeekend) {
  TradeRecordC r = Purchase();
  r.enTradeKind = tkSellStock;
  r.bFinished = 1;
  r.SecDate = DateC(8, 1, 0, DateC::kThursday);
  r.liSecQuantity = 500;
  r.dSecPrice = 14;
  r.dSecComm = 65;
  ConfirmationMail mail = ComposeConfirmationMail(r, "Robin", timer, context);
  EXPECT_EQ(mail.sLabels[2], "the following sale on Thu  Jan 8, 000 of ");
  EXPECT_EQ(mail.sLabels[3], "500 ABC at $ 14");
  // 500 × 14 is 7000, and a sale takes the commission off: 6935. Friday the 9th is day one after
  // Thursday the 8th, the weekend is passed over, and Thursday the 15th is day five.
  EXPECT_EQ(mail.sLabels[4], "$ 7000");
  EXPECT_EQ(mail.sLabels[6], "net $ 6935");
  EXPECT_EQ(mail.sLabels[7], "Settle on Thu  Jan 15, 000");

  // A holiday on the Monday moves it one trading day on.
  timer.bHolidaySet = 0;
  timer.HolidaysA[0] = DateC(12, 1, 0, DateC::kMonday);
  mail = ComposeConfirmationMail(r, "Robin", timer, context);
  EXPECT_EQ(mail.sLabels[7], "Settle on Fri  Jan 16, 000");
}

TEST_F(MailTextTest, OptionTradesNameTheSeriesAndCountTheMultiplier) {
  TradeRecordC r = Purchase();
  // Writing an option is an opening that reads as a sale, so the date is OpenDate and the
  // commission is taken off: 3 × 2.5 × 100 is 750, less 41 is 709.
  r.enTradeKind = tkShortOption;
  r.liQuantity = 3;
  r.dPrice = 2.5;
  r.dOpenComm = 41;
  r.liMultiplier = 100;
  r.dStrike = 25;
  r.bIsPut = 1;
  r.ExpiryDate = DateC(20, 2, 0, DateC::kFriday);
  const ConfirmationMail mail = ComposeConfirmationMail(r, "Robin", timer, context);
  EXPECT_EQ(mail.sLabels[2], "the following sale on Mon  Jan 5, 000 of ");
  EXPECT_EQ(mail.sLabels[3], "3 ABC2/20/0 25 puts at $ 2.5");
  EXPECT_EQ(mail.sLabels[4], "$ 750");
  EXPECT_EQ(mail.sLabels[6], "net $ 709");
}

TEST_F(MailTextTest, AnExerciseHasNoFiguresAndNoSettlement) {
  TradeRecordC r = Purchase();
  r.enTradeKind = tkExerciseCall;
  r.bFinished = 1;
  r.SecDate = DateC(7, 1, 0, DateC::kWednesday);
  // The letter counts the 4 exercised, not the 500 that Purchase left in liQuantity.
  r.liSecQuantity = 4;
  r.dStrike = 30;
  r.ExpiryDate = DateC(20, 2, 0, DateC::kFriday);
  const ConfirmationMail mail = ComposeConfirmationMail(r, "Robin", timer, context);
  EXPECT_EQ(mail.sLabels[2], "the following exercise on Wed  Jan 7, 000 of ");
  EXPECT_EQ(mail.sLabels[3], "4 purchased ABC2/20/0 30 calls");
  EXPECT_EQ(mail.sLabels[4], "");
  EXPECT_EQ(mail.sLabels[5], "");
  EXPECT_EQ(mail.sLabels[6], "exercise details handled separately");
  EXPECT_EQ(mail.sLabels[7], "");
}

TEST_F(MailTextTest, LongOptionTextsAreCutToFortyCharacters) {
  TradeRecordC r = Purchase();
  r.enTradeKind = tkLongOption;
  r.sSymbol = "ABCDEFGHIJK";
  r.dStrike = 123456789.125;
  r.ExpiryDate = DateC(20, 12, 12345, DateC::kFriday);
  r.liMultiplier = 100;
  // This is 36 characters, and 42 with " calls" added, so the cut at 40 leaves " cal". Quantity
  // and price are outside the cut.
  const std::string option = "ABCDEFGHIJK12/20/12345 123456789.125";
  const ConfirmationMail mail = ComposeConfirmationMail(r, "Robin", timer, context);
  EXPECT_EQ(mail.sLabels[3], "500 " + (option + " calls").substr(0, 40) + " at $ 12.5");
}

TEST_F(MailTextTest, AMailWandersDownAndRightAndStaysReachable) {
  const MailWanderBounds roomy{1000, 800, 1000, 700, 346, 190};
  // Both reseeds fall in one hundredth: the draw across follows the one down.
  GameRandom probe;
  probe.Reseed(host.now);
  const int down = probe.Random((800 - 190 - 140) / 2);
  // Both draws count steps of 3. From -346 a draw of 117 reaches exactly 5, and smaller draws are
  // raised to 5.
  const int right = probe.Random((1000 - 346 - 30) / 2);
  MailPlace place = WanderMail({-346, 20}, roomy, context);
  // The way down stops at the first step past 470: (470 - 20) / 3 + 1 is 151 steps, so top is at
  // most 473.
  EXPECT_EQ(place.top, std::min(20 + 3 * down, 20 + 3 * ((470 - 20) / 3 + 1)));
  // Far off the left edge it comes back in at 5.
  EXPECT_EQ(place.left, std::max(5, -346 + 3 * right));

  // A main window smaller than the mail: it stays in the area's top left.
  place = WanderMail({-346, 20}, MailWanderBounds{300, 200, 300, 100, 346, 190}, context);
  // With less room than the mail needs, 0 takes the place of the usual minimum of 5.
  EXPECT_EQ(place.left, 0);
  EXPECT_EQ(place.top, 0);
}

}  // namespace
