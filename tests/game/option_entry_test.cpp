/*
 * Follows an option order from the text fields of its window to the trade record it leaves behind.
 * Opening orders start from a form made for one series, which can be analysed and then placed;
 * secondary orders close out or exercise a held position, found again by its serial number.
 * Placing returns an empty string on success and otherwise the text to show, and a refusal must
 * leave the records alone and send the host no code. The tests share the state, host and stock of
 * OptionFixture, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "game/notification_codes.h"
#include "game/opening_analysis.h"
#include "game/option_entry.h"
#include "game/order_entry.h"
#include "game/saved_game.h"
#include "support/option_fixture.h"

namespace {

// Gives two series known dates and strikes: number 5 of the stock, a call, and number 7 of the
// index, a put. DateC takes the day before the month, so 24, 4, 5 is printed as 4/24/5.
class OptionEntryTest : public OptionFixture {
 protected:
  OptionEntryTest() {
    OptSeriesC& s = acme->EquityOptions.At(5);
    s.ExpiryDate = DateC(24, 4, 5, 6);
    s.LastTradeDate = DateC(23, 4, 5, 5);
    s.dStrike = 27;
    OptSeriesC& i = state.IndexOptions->At(7);
    i.ExpiryDate = DateC(24, 4, 5, 6);
    i.LastTradeDate = DateC(23, 4, 5, 5);
    i.dStrike = 980;
  }

  // The index flag picks the action as well: stock forms buy series 5, index forms write series 7
  // and have no stock. The form is made from the state as it stands at the call, so changes to the
  // series must come before it unless a stale form is wanted.
  OpeningOrderForm Form(bool isIndex, const char* quantity, const char* premium, const char* limit = "0") {
    OpeningOrderForm form =
        NewOpeningOrderForm(state, isIndex ? nullptr : acme, isIndex ? 7 : 5, isIndex ? tkShortOption : tkLongOption);
    form.quantityText = quantity;
    form.premiumText = premium;
    form.limitText = limit;
    return form;
  }
};

// The caption shows the expiry date, the 24th, not the last trading day before it.
TEST_F(OptionEntryTest, OpeningCaptions) {
  EXPECT_EQ(OpeningOrderCaption(false, tkLongOption, "ACME", acme->EquityOptions.At(5)),
            "Opening purchase. Buy ACME 4/24/5 27 Calls");
  EXPECT_EQ(OpeningOrderCaption(true, tkShortOption, "ACME", state.IndexOptions->At(7)),
            "Opening sale. Sell/Write Index 4/24/5 980 Puts");
}

// Leaving the field empty fills in the broker's limit, 20 contracts for stock and 5 for the index,
// without a message. The limit itself is accepted; one more is cut back to it and explained.
TEST_F(OptionEntryTest, BrokerRestrictsContractQuantities) {
  EXPECT_EQ(ContractQuantityExit(false, "", 100).fieldText, "20");
  EXPECT_EQ(ContractQuantityExit(false, "0", 100).message, "");
  EXPECT_EQ(ContractQuantityExit(true, "", 100).fieldText, "5");
  EXPECT_EQ(ContractQuantityExit(true, "", 100).message, "");
  const ContractQuantity kept = ContractQuantityExit(false, "20", 100);
  EXPECT_EQ(kept.fieldText, "20");
  EXPECT_EQ(kept.message, "");

  const ContractQuantity stock = ContractQuantityExit(false, "21", 100);
  EXPECT_EQ(stock.fieldText, "20");
  // The last argument is the multiplier: 20 * 100 = 2000 shares here, 5 * 100 = 500 for the index
  // below.
  EXPECT_EQ(stock.message,
            "Taviro Broker wants to restrict your\nstock option trading to 20 contracts.\n"
            "That represents 2000 shares.");
  const ContractQuantity index = ContractQuantityExit(true, "6", 100);
  EXPECT_EQ(index.fieldText, "5");
  EXPECT_EQ(index.message,
            "Taviro Broker wants to restrict your\nindex option trading to 5 contracts.\n"
            "That represents a multiplier of 500\non the index level settlement value.\nBig bucks, huh?!");
}

// With both fields at zero the price is the one reported, so the player gets one message at a
// time. An empty field counts as zero and gives the same answers.
TEST_F(OptionEntryTest, OpeningOrderRefusedForPriceFirstThenQuantity) {
  EXPECT_EQ(PlaceOpeningOrder(state, host, Form(false, "0", "0"), acme), "Invalid price! Can't be <= 0");
  EXPECT_EQ(PlaceOpeningOrder(state, host, Form(false, "0", "1.5"), acme), "Invalid quantity! Can't be <= 0");
  EXPECT_EQ(PlaceOpeningOrder(state, host, Form(false, "", ""), acme), "Invalid price! Can't be <= 0");
  EXPECT_EQ(PlaceOpeningOrder(state, host, Form(false, "", "1.5"), acme), "Invalid quantity! Can't be <= 0");
  EXPECT_TRUE(state.TradeRecords.empty());
  EXPECT_TRUE(host.codes.empty());
}

// Pasted text gets past the key filters; it is refused, never read as 0.
TEST_F(OptionEntryTest, OpeningOrderRefusesFieldsThatAreNoNumber) {
  EXPECT_EQ(PlaceOpeningOrder(state, host, Form(false, "3", "abc"), acme), "'abc' is not a valid floating point value");
  EXPECT_EQ(PlaceOpeningOrder(state, host, Form(false, "3x", "1.5"), acme), "'3x' is not a valid integer value");
  // The limit price is parsed as strictly as the others, even though quantity and premium are fine
  // here.
  EXPECT_EQ(PlaceOpeningOrder(state, host, Form(false, "3", "1.5", "1..5"), acme),
            "'1..5' is not a valid floating point value");
  EXPECT_TRUE(state.TradeRecords.empty());
  EXPECT_TRUE(host.codes.empty());
}

TEST_F(OptionEntryTest, OpeningFormStartsWithOneContractAtTheLastPremium) {
  acme->EquityOptions.At(5).dLastPremium = 1.375;
  const OpeningOrderForm form = NewOpeningOrderForm(state, acme, 5, tkShortOption);
  EXPECT_FALSE(form.isIndex);
  EXPECT_EQ(form.action, tkShortOption);
  EXPECT_EQ(form.seriesNumber, 5);
  EXPECT_EQ(form.quantityText, "1");
  EXPECT_EQ(form.premiumText, "1.375");
  EXPECT_EQ(form.limitText, "0");
  EXPECT_EQ(form.fillHow, fhAllOrNone);
  EXPECT_EQ(form.timeLimit, tlGoodTillCancelled);
  // Passing no stock is what makes the form an index form.
  EXPECT_TRUE(NewOpeningOrderForm(state, nullptr, 7, tkLongOption).isIndex);
}

// A window left open over the day its series expires must not place the
// order on the series that took the same place in the roll.
TEST_F(OptionEntryTest, OpeningOrderRefusedOnceTheSeriesRolledOrExpired) {
  const char* moved = "This option series has expired or rolled over since the window opened, so no order was placed.";
  OptnSeriesCntrC& c = acme->EquityOptions;
  // Puts the near series a month ahead of series 5, so that one date can lie past the near expiry
  // and still before the far one.
  for (int k = 1; k <= 4; ++k) c.At(k).ExpiryDate = DateC(20, 3, 5, 6);
  c.At(1).dStrike = 26;
  const OpeningOrderForm nearCall = NewOpeningOrderForm(state, acme, 1, tkLongOption);
  OpeningOrderForm farCall = Form(false, "2", "1.5");
  // The far form is still good at this point, which shows that the later refusal comes from the
  // roll and not from the form's own fields.
  EXPECT_EQ(AnalyseOpeningOrder(state, farCall, acme).status, kEighthsHint);

  state.Timer->Today = DateC(21, 3, 5, 7);  // past the near expiry, not rolled yet
  OpeningOrderForm expired = nearCall;
  expired.premiumText = "1.5";
  // The date alone is enough to refuse the order; it does not wait for the roll to replace the
  // series.
  EXPECT_EQ(PlaceOpeningOrder(state, host, expired, acme), moved);

  state.Timer->Today = DateC(23, 3, 5, 2);
  c.RollSeries(*state.Timer, PreviousClosesOf(acme->Stock.DailyRecords));
  // The far series has not expired on this date, and number 5 still exists, but after the roll it
  // stands for another series. The form therefore has to be matched against the series it was
  // opened on, not just by number.
  EXPECT_EQ(AnalyseOpeningOrder(state, farCall, acme).status, moved);
  EXPECT_EQ(PlaceOpeningOrder(state, host, farCall, acme), moved);
  EXPECT_TRUE(state.TradeRecords.empty());
  EXPECT_TRUE(host.codes.empty());

  // Opened again on the series now in that place, the order goes through.
  OpeningOrderForm again = NewOpeningOrderForm(state, acme, 5, tkLongOption);
  // The premium was left as the form filled it in, so the series that rolled in must already carry
  // a last premium above zero.
  EXPECT_EQ(PlaceOpeningOrder(state, host, again, acme), "");
}

TEST_F(OptionEntryTest, OpeningAnalysisStatusAndRows) {
  acme->EquityOptions.At(5).dLastPremium = 1.5;
  OpeningOrderForm form = NewOpeningOrderForm(state, acme, 5, tkLongOption);
  form.quantityText = "20";
  const OpeningOrderAnalysis ok = AnalyseOpeningOrder(state, form, acme);
  EXPECT_EQ(ok.status, kEighthsHint);
  ASSERT_TRUE(ok.analysis.Row(1));
  // One contract covers 100 shares, so 20 contracts at 1.5 cost 3000.
  EXPECT_EQ(ok.analysis.Row(1)->value, 2000 * 1.5);
  form.premiumText = "1.5x";
  EXPECT_EQ(AnalyseOpeningOrder(state, form, acme).status, "'1.5x' is not a valid floating point value");
  form.seriesNumber = 9;
  // The premium still holds the unreadable text, so the series is looked up before the fields are
  // parsed.
  EXPECT_EQ(AnalyseOpeningOrder(state, form, acme).status, "There is no such option series, so no order was placed.");
}

TEST_F(OptionEntryTest, EquityOpeningOrderCopiesTheSeries) {
  OpeningOrderForm form = Form(false, "30", "1.5");  // above the limit, typed and sent: accepted
  form.timeLimit = tlDay;
  form.fillHow = fhAnyPart;
  ASSERT_EQ(PlaceOpeningOrder(state, host, form, acme), "");
  ASSERT_EQ(state.TradeRecords.size(), 1u);
  const TradeRecordC& r = *state.TradeRecords[0];
  EXPECT_EQ(r.enTradeKind, tkLongOption);
  EXPECT_EQ(r.enTimeLimit, tlDay);
  EXPECT_EQ(r.enFillHow, fhAnyPart);
  // Placing only enters the order; the position does not count as held until it is filled.
  EXPECT_EQ(r.bOpenFilled, 0);
  EXPECT_TRUE(r.OpenDate.SameDay(DateC(9, 3, 5, 2)));
  EXPECT_EQ(r.liQuantity, 30);
  EXPECT_EQ(r.dPrice, 1.5);
  EXPECT_EQ(r.dPriceLimit, 0.0);
  EXPECT_EQ(r.sSecurity, "Acme Corp");
  EXPECT_EQ(r.sSymbol, "ACME");
  EXPECT_EQ(r.bIsIndex, 0);
  // 35 + 45 = 80, the commission on all 30 contracts.
  EXPECT_DOUBLE_EQ(r.dOpenComm, 35 + 30 * 1.5);
  EXPECT_EQ(r.bIsPut, 0);
  EXPECT_TRUE(r.ExpiryDate.SameDay(DateC(24, 4, 5, 6)));
  EXPECT_TRUE(r.LastTradeDate.SameDay(DateC(23, 4, 5, 5)));
  EXPECT_EQ(r.liMultiplier, 100);
  EXPECT_EQ(r.dStrike, 27);
  EXPECT_EQ(r.iSeries, 5);
  EXPECT_EQ(host.codes, std::vector<int>{kTradeListChangedCode});
}

// An index order has no stock to take names from, so both name and symbol become "Index". The
// commission is that of two index contracts, 35 + 2 * 2 = 39.
TEST_F(OptionEntryTest, IndexOpeningOrder) {
  ASSERT_EQ(PlaceOpeningOrder(state, host, Form(true, "2", "3.25", "3.125"), nullptr), "");
  const TradeRecordC& r = *state.TradeRecords[0];
  EXPECT_EQ(r.enTradeKind, tkShortOption);
  EXPECT_EQ(r.sSecurity, "Index");
  EXPECT_EQ(r.sSymbol, "Index");
  EXPECT_EQ(r.bIsIndex, 1);
  EXPECT_EQ(r.bIsPut, 1);
  EXPECT_DOUBLE_EQ(r.dOpenComm, 39);
  EXPECT_EQ(r.dPriceLimit, 3.125);
  EXPECT_EQ(r.dStrike, 980);
  EXPECT_EQ(r.iSeries, 7);
}

// The trade kind changes when a secondary order is entered or an option is assigned, so these
// helpers must still tell bought from written afterwards. A bought put marked tkExerciseCall is
// closed by a sale, and its exercise follows the put flag, giving tkExercisePut. ExerciseAction
// does not turn written options away; ClosingRequestFor does that.
TEST_F(OptionEntryTest, CloseOutAndExerciseActions) {
  TradeRecordC& bought = AddOption(tkExerciseCall, false, true, 10, 1.5, 25, 40);
  EXPECT_EQ(CloseOutAction(bought), tkClosingSale);
  EXPECT_EQ(ExerciseAction(bought), tkExercisePut);
  TradeRecordC& written = AddOption(tkCalledFrom, false, false, 10, 1.5, 25, 40);
  EXPECT_EQ(CloseOutAction(written), tkClosingPurchase);
  EXPECT_EQ(ExerciseAction(written), tkExerciseCall);
  written.enTradeKind = tkShortOption;
  EXPECT_EQ(CloseOutAction(written), tkClosingPurchase);
}

TEST_F(OptionEntryTest, SecondaryCaptionsAndQuantityField) {
  TradeRecordC& x = AddOption(tkLongOption, false, false, 10, 1.5, 25.5, 40);
  EXPECT_EQ(SecondaryOrderCaption(x, tkClosingSale), "Closing out sale ACME 3/20/5 25.5 Calls");
  EXPECT_EQ(SecondaryOrderCaption(x, tkClosingPurchase), "Closing out purchase ACME 3/20/5 25.5 Calls");
  EXPECT_EQ(SecondaryOrderCaption(x, tkExerciseCall), "Exercising ACME 3/20/5 25.5 Calls");
  // Too many, zero, empty and unreadable all fall back to the full 10 contracts.
  for (const char* text : {"12", "0", "", "x"}) EXPECT_EQ(ClosingQuantityExit(text, x, 10), "10") << text;
  EXPECT_EQ(ClosingQuantityExit("3", x, 10), "3");
}

TEST_F(OptionEntryTest, SecondaryOrderRefusesAPositionThatIsGoneOrNoLongerTheSame) {
  const char* gone = "This option position is no longer held, so no order was placed.";
  TradeRecordC& expired = AddOption(tkLongOption, false, false, 10, 1.5, 25, 40);
  expired.bFinished = 1;
  TradeRecordC& written = AddOption(tkShortOption, false, false, 10, 1.5, 25, 40);
  // The serial is copied before the record is removed, because it must outlive it. The earlier
  // references stay good, since the list holds pointers to the records and not the records
  // themselves.
  const std::uint64_t purged = AddOption(tkLongOption, false, false, 10, 1.5, 25, 40).Serial();
  state.TradeRecords.pop_back();
  // Takes the place in the list that the purged record had; looking up by position instead of
  // serial would sell this one.
  TradeRecordC& successor = AddOption(tkLongOption, false, false, 10, 1.5, 25, 40);

  EXPECT_EQ(PlaceSecondaryOrder(state, host, expired.Serial(), tkClosingSale, "4", "2", 41), gone);
  // The position is still open, but it was written, and a closing sale fits only a bought one.
  EXPECT_EQ(PlaceSecondaryOrder(state, host, written.Serial(), tkClosingSale, "4", "2", 41), gone);
  EXPECT_EQ(PlaceSecondaryOrder(state, host, purged, tkClosingSale, "4", "2", 41), gone);
  for (const TradeRecordC* r : {&expired, &written, &successor}) EXPECT_EQ(r->liSecQuantity, 0);
  EXPECT_TRUE(host.codes.empty());
}

TEST_F(OptionEntryTest, ClosingPremiumField) {
  TradeRecordC& x = AddOption(tkLongOption, false, false, 10, 1.3, 25, 40);
  // Empty or zero falls back to the position's own 1.3, and prices go up to the next eighth: 1.3 *
  // 8 = 10.4, so 11 / 8 = 1.375. In the same way 2.1 becomes 17 / 8 = 2.125.
  EXPECT_EQ(ClosingPremiumExit("", x), "1.375");
  EXPECT_EQ(ClosingPremiumExit("0", x), "1.375");
  EXPECT_EQ(ClosingPremiumExit("2.1", x), "2.125");
}

// The last argument asks for an exercise instead of a close-out. A request holds either a position
// with its action or a null position with the reason, so callers must test the position before
// using it.
TEST_F(OptionEntryTest, ClosingRequestsOfTheTradingAccount) {
  TradeRecordC& boughtPut = AddOption(tkExerciseCall, false, true, 10, 1.5, 25, 40);
  TradeRecordC& written = AddOption(tkPutTo, false, true, 10, 1.5, 25, 40);
  TradeRecordC& shares = AddShares(100, 25);
  TradeRecordC& unfilled = AddOption(tkLongOption, false, false, 10, 1.5, 25, 40);
  // An order still waiting to be filled is in the same list as the held positions and has to be
  // told apart by this flag.
  unfilled.bOpenFilled = 0;

  const ClosingRequest close = ClosingRequestFor(state, boughtPut.Serial(), false);
  EXPECT_EQ(close.position, &boughtPut);
  EXPECT_EQ(close.action, tkClosingSale);
  EXPECT_EQ(ClosingRequestFor(state, boughtPut.Serial(), true).action, tkExercisePut);
  EXPECT_EQ(ClosingRequestFor(state, written.Serial(), false).action, tkClosingPurchase);

  const ClosingRequest exerciseWritten = ClosingRequestFor(state, written.Serial(), true);
  EXPECT_EQ(exerciseWritten.position, nullptr);
  EXPECT_EQ(exerciseWritten.refusal,
            "Only bought options can be exercised; the market decides when written options are assigned.");
  // The refusal names the problem.
  const ClosingRequest stock = ClosingRequestFor(state, shares.Serial(), false);
  EXPECT_EQ(stock.position, nullptr);
  EXPECT_EQ(stock.refusal, "This is a stock position: stock is sold, not closed out.");
  const ClosingRequest waiting = ClosingRequestFor(state, unfilled.Serial(), false);
  EXPECT_EQ(waiting.position, nullptr);
  EXPECT_EQ(waiting.refusal, "This order has not been filled yet, so there is no position to close out.");
}

TEST_F(OptionEntryTest, ClosingAnalysisOfAPositionByItsSerial) {
  TradeRecordC& x = AddOption(tkLongOption, false, false, 10, 1.5, 25, 40);
  const ClosingOrderAnalysis a = AnalyseClosingOrder(state, x.Serial(), tkClosingSale, "3", "2");
  EXPECT_TRUE(a.held);
  EXPECT_EQ(a.status, kEighthsHint);
  ASSERT_TRUE(a.result.analysis.Row(14));
  // Closing 3 of the 10 contracts bears that share of the 40 paid at the opening: 40 * 3 / 10 =
  // 12.
  EXPECT_EQ(a.result.analysis.Row(14)->value, 12);
  EXPECT_EQ(AnalyseClosingOrder(state, x.Serial(), tkClosingSale, "3", "2..").status,
            "'2..' is not a valid floating point value");
  // An exercise has no premium to read.
  EXPECT_EQ(AnalyseClosingOrder(state, x.Serial(), tkExerciseCall, "3", "2..").status, kEighthsHint);

  x.bFinished = 1;
  const ClosingOrderAnalysis gone = AnalyseClosingOrder(state, x.Serial(), tkClosingSale, "3", "2");
  EXPECT_FALSE(gone.held);
  EXPECT_EQ(gone.status, "This option position is no longer held, so no order was placed.");
  // An empty sheet keeps figures of a position that is gone from being shown.
  EXPECT_TRUE(gone.result.analysis.rows.empty());
}

TEST_F(OptionEntryTest, SecondaryOrderRefusesFieldsThatAreNoNumber) {
  TradeRecordC& x = AddOption(tkLongOption, false, false, 10, 1.5, 25, 40);
  EXPECT_EQ(PlaceSecondaryOrder(state, host, x.Serial(), tkClosingSale, "4x", "2", 41),
            "'4x' is not a valid integer value");
  EXPECT_EQ(PlaceSecondaryOrder(state, host, x.Serial(), tkClosingSale, "4", "2..", 41),
            "'2..' is not a valid floating point value");
  // Both fields are parsed before the record is touched, so a refused order leaves no half-entered
  // state.
  EXPECT_EQ(x.enTradeKind, tkLongOption);
  EXPECT_EQ(x.liSecQuantity, 0);
  EXPECT_TRUE(host.codes.empty());
  // The same unreadable premium is accepted for an exercise, which trades at the strike; the
  // stored price is 0.
  EXPECT_EQ(PlaceSecondaryOrder(state, host, x.Serial(), tkExerciseCall, "4", "2..", 60), "");
  EXPECT_EQ(x.dSecPrice, 0.0);
}

// A position holds one secondary order at a time, so the second call must overwrite every field
// the first one set.
TEST_F(OptionEntryTest, SecondaryOrderReplacesTheEarlierOne) {
  TradeRecordC& x = AddOption(tkLongOption, false, false, 10, 1.5, 25, 40);
  EXPECT_EQ(PlaceSecondaryOrder(state, host, x.Serial(), tkClosingSale, "4", "2.125", 41), "");
  EXPECT_EQ(x.enTradeKind, tkClosingSale);
  EXPECT_EQ(x.enTimeLimit, tlGoodTillCancelled);
  EXPECT_EQ(x.enFillHow, fhAllOrNone);
  EXPECT_EQ(x.dPriceLimit, 0.0);
  EXPECT_TRUE(x.SecDate.SameDay(DateC(9, 3, 5, 2)));
  EXPECT_EQ(x.liSecQuantity, 4);
  EXPECT_EQ(x.dSecPrice, 2.125);
  EXPECT_EQ(x.dSecComm, 41);

  // Plants a limit price to show that a new order clears it instead of inheriting it.
  x.dPriceLimit = 3;
  EXPECT_EQ(PlaceSecondaryOrder(state, host, x.Serial(), tkExerciseCall, "25", "2.125", 60), "");
  EXPECT_EQ(x.enTradeKind, tkExerciseCall);
  EXPECT_EQ(x.liSecQuantity, 10);  // never more than the position
  EXPECT_EQ(x.dSecPrice, 0.0);
  EXPECT_EQ(x.dSecComm, 60);
  EXPECT_EQ(x.dPriceLimit, 0.0);
  EXPECT_EQ(host.codes, (std::vector<int>{kTradeListChangedCode, kTradeListChangedCode}));
}

TEST_F(OptionEntryTest, OpeningAnalysisReadsTheLastCloseOrTheSettlementLevel) {
  SetCloses(26.0, 24.5);
  // The second close is the later one, so 24.5 is the price used.
  EXPECT_EQ(OpeningAnalysisUnderlying(state, false, acme), 24.5);
  state.IndexStats->DailyLevels = {1010, 1000, 990, 990, 990, 980};
  // The index is asked for without a stock, so this path must not touch one.
  EXPECT_EQ(OpeningAnalysisUnderlying(state, true, nullptr), 1001);
}

// An order is refused once it would leave the trade list no room for the
// records the open options may still add by themselves (two each): the game
// stays saveable.
TEST_F(OptionEntryTest, OrdersThatWouldFillTheTradeListAreRefused) {
  // The open option reserves two places. Filling up to three below the limit leaves room for one
  // more order; finished shares take up places but reserve none.
  AddOption(tkLongOption, false, false, 1, 1.25, 25, 0);
  while (state.TradeRecords.size() < kMostListEntries - 3) AddShares(100, 25).bFinished = 1;
  const BuyOrderForm buy = NewBuyOrderForm(*acme);
  // Takes the last unreserved place: 32765 records plus the two reserved make 32767.
  EXPECT_TRUE(EnterBuyOrder(state, host, *acme, buy).bAccepted);
  ASSERT_EQ(state.TradeRecords.size(), kMostListEntries - 2);

  const std::string full = PlaceOpeningOrder(state, host, Form(false, "1", "1.25"), acme);
  EXPECT_NE(full.find("The trade list is full: a saved game holds at most 32767 trade records"), std::string::npos)
      << full;
  const OrderEntryResult refused = EnterBuyOrder(state, host, *acme, buy);
  EXPECT_FALSE(refused.bAccepted);
  // Stock and option orders share one check and so give the same text.
  EXPECT_EQ(refused.sMessage, full);
  EXPECT_EQ(state.TradeRecords.size(), kMostListEntries - 2);

  std::vector<std::uint8_t> bytes;
  std::string error;
  // Saving is the reason for the limit, so the full list has to go through it.
  EXPECT_TRUE(SavedGameBytes(state, host, bytes, error)) << error;
}

}  // namespace
