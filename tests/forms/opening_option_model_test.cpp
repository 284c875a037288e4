// The buy-or-sell options window's model: the broker's restriction as the
// quantity is left, fields that keep the rule's value whole, and the button.
#include "forms/opening_option_model.h"

#include "option_session.h"

namespace {
// Drives the model of an opening options order, for a company's series or the index's, from typed
// fields to a trade record or a refusal. Leaving a field runs its exit rule, which may cut or
// round the value and run the analysis again; Place then works from what the fields hold. The
// recording host stands in for the player's screen and counts messages and beeps. The status line
// shows this table of eighths after an analysis, and a refusal after a failed Place.
const char* const kEighths = "1/8 = .125     3/8 = .375     5/8 = .625     7/8 = .875";

class OpeningOptionModelTest : public OptionSession {
 protected:
  OptionSeriesChoice Equity(int number) { return {false, acme, number}; }
  OptionSeriesChoice Index(int number) { return {true, nullptr, number}; }
};

TEST_F(OpeningOptionModelTest, TheRestrictionIsShownOnceTheCutQuantityIsInItsField) {
  OpeningOptionModel model(session, Equity(5), tkLongOption);
  std::vector<std::string> shownWithMessages;
  // Each change notes the field's text with the number of messages shown so far, which fixes their
  // order: had the message come first, the first entry would end in "/1".
  model.Listen(
      [&] { shownWithMessages.push_back(model.Quantity().Text() + "/" + std::to_string(host.informations.size())); });
  ASSERT_TRUE(model.TypeAndLeave(model.Quantity(), "25"));
  EXPECT_EQ(model.Quantity().Text(), "20");
  // At 100 shares a contract, the 20 contracts left of the 25 typed make the 2000 shares named
  // here.
  EXPECT_EQ(host.informations, (std::vector<std::string>{"Taviro Broker wants to restrict your\nstock option trading "
                                                         "to 20 contracts.\nThat represents 2000 shares."}));
  EXPECT_EQ(host.informationCaptions, (std::vector<std::string>{"Confirm"}));
  // The field showed 20 before the message came, and the analysis is of 20 contracts.
  ASSERT_FALSE(shownWithMessages.empty());
  EXPECT_EQ(shownWithMessages.front(), "20/0");
  ASSERT_TRUE(model.Analysis().Row(1));
  // Series 5 has the premium 1 + 5/8 = 1.625, so 20 contracts come to 3250; the 25 typed would
  // have given 4062.5.
  EXPECT_EQ(model.Analysis().Row(1)->value, 20 * 100 * 1.625);
  // Within the limit, or empty (which takes the limit), nothing is shown.
  ASSERT_TRUE(model.TypeAndLeave(model.Quantity(), ""));
  EXPECT_EQ(model.Quantity().Text(), "20");
  OpeningOptionModel index(session, Index(2), tkShortOption);
  ASSERT_TRUE(index.TypeAndLeave(index.Quantity(), "5"));
  // Still the one message from the 25 typed above: neither the emptied field nor the index order
  // added another.
  EXPECT_EQ(host.informations.size(), 1u);
}

TEST_F(OpeningOptionModelTest, FieldsKeepTheRulesValueWholeAndTheOrderTakesIt) {
  // Set before the model is built, so that the premium field opens on it in place of the session's
  // 1.375.
  acme->EquityOptions.At(3).dLastPremium = 1000.125;
  OpeningOptionModel model(session, Equity(3), tkShortOption);
  EXPECT_EQ(model.Premium().Text(), "1000.125");
  EXPECT_FALSE(model.Edit(model.Premium(), "1000.1255"));
  EXPECT_FALSE(model.Edit(model.Quantity(), "1e12"));
  EXPECT_FALSE(model.TypeAndLeave(model.Quantity(), "12345678"));
  ASSERT_TRUE(model.TypeAndLeave(model.Premium(), "1234.56"));
  // Leaving rounds up to the next eighth: 1234.56 lies between 1234.5 and 1234.625. By the same
  // rule the limit of 9999.99 becomes 10000, one character longer than the usual four digits.
  EXPECT_EQ(model.Premium().Text(), "1234.625");
  ASSERT_TRUE(model.TypeAndLeave(model.PriceLimit(), "9999.99"));
  EXPECT_EQ(model.PriceLimit().Text(), "10000");
  const ActionResult placed = model.Place();
  ASSERT_TRUE(placed.bDone) << placed.sMessage;
  const TradeRecordC& order = *State().TradeRecords.back();
  EXPECT_EQ(order.dPrice, 1234.625);
  EXPECT_EQ(order.dPriceLimit, 10000);
  EXPECT_EQ(order.enTradeKind, tkShortOption);
}

TEST_F(OpeningOptionModelTest, ARefusalBeepsAndStaysOnTheStatusLineUntilTheAnalysisRunsAgain) {
  OpeningOptionModel model(session, Index(4), tkLongOption);
  // The strike in the caption is the session's 990 + 4 for index series 4.
  EXPECT_EQ(model.Caption(), "Opening purchase. Buy Index 3/20/5 994 Puts");
  ASSERT_TRUE(model.TypeAndLeave(model.Premium(), "0"));
  const ActionResult refused = model.Place();
  EXPECT_FALSE(refused.bDone);
  EXPECT_EQ(refused.sMessage, "Invalid price! Can't be <= 0");
  EXPECT_EQ(model.Status(), refused.sMessage);
  EXPECT_EQ(host.beeps, 1);
  EXPECT_TRUE(State().TradeRecords.empty());
  // The limit takes no part in the analysis: leaving it leaves the message.
  ASSERT_TRUE(model.TypeAndLeave(model.PriceLimit(), "2"));
  EXPECT_EQ(model.Status(), refused.sMessage);
  model.Recompute();
  EXPECT_EQ(model.Status(), kEighths);
}
}  // namespace
