// The closing-out and exercise window's model: its fields by action, the
// commission the order takes, and a position that goes while it is open.
#include "forms/closing_option_model.h"

#include "option_session.h"

namespace {
class ClosingOptionModelTest : public OptionSession {
 protected:
  TradeRecordC& Bought(std::int32_t contracts) {
    TradeRecordC& r = AddHeldOption(State(), tkLongOption, "Acme Corp", "ACME", false, contracts, 1.5, 21, 40);
    r.ExpiryDate = DateC(20, 3, 5, 6);
    return r;
  }
};

TEST_F(ClosingOptionModelTest, AnExerciseHasNoPremiumField) {
  TradeRecordC& position = Bought(10);
  ClosingOptionModel exercise(session, position, tkExerciseCall);
  EXPECT_EQ(exercise.Premium(), nullptr);
  EXPECT_EQ(exercise.FindField("premium"), nullptr);
  EXPECT_EQ(exercise.Caption(), "Exercising ACME 3/20/5 21 Calls");
  ClosingOptionModel sale(session, position, tkClosingSale);
  ASSERT_NE(sale.Premium(), nullptr);
  EXPECT_EQ(sale.Premium()->Text(), "1.5");
  EXPECT_EQ(sale.Quantity().Text(), "10");
}

TEST_F(ClosingOptionModelTest, TheOrderTakesTheCommissionOfTheLatestAnalysis) {
  TradeRecordC& position = Bought(10);
  ClosingOptionModel model(session, position, tkClosingSale);
  ASSERT_TRUE(model.TypeAndLeave(model.Quantity(), "3"));
  const double ofThree = model.OrderCommission();
  ASSERT_TRUE(model.TypeAndLeave(*model.Premium(), "2.01"));
  EXPECT_EQ(model.Premium()->Text(), "2.125");
  // Typed without leaving: the analysis, and so the commission, stay as they were.
  ASSERT_TRUE(model.Edit(model.Quantity(), "4"));
  const double latest = model.OrderCommission();
  EXPECT_NE(latest, ofThree);  // the premium's exit analysed again
  ASSERT_TRUE(model.Place().bDone);
  EXPECT_EQ(position.enTradeKind, tkClosingSale);
  EXPECT_EQ(position.liSecQuantity, 4);
  EXPECT_EQ(position.dSecPrice, 2.125);
  EXPECT_EQ(position.dSecComm, latest);
}

TEST_F(ClosingOptionModelTest, APositionGoneWhileOpenKeepsItsLastAnalysisAndIsRefused) {
  TradeRecordC& position = Bought(10);
  ClosingOptionModel model(session, position, tkExerciseCall);
  const std::size_t rows = model.Analysis().rows.size();
  ASSERT_GT(rows, 0u);
  position.bFinished = 1;
  ASSERT_TRUE(model.TypeAndLeave(model.Quantity(), "50"));
  EXPECT_EQ(model.Quantity().Text(), "50");  // no position to set it back to
  EXPECT_EQ(model.Status(), "This option position is no longer held, so no order was placed.");
  EXPECT_EQ(model.Analysis().rows.size(), rows);
  const ActionResult refused = model.Place();
  EXPECT_FALSE(refused.bDone);
  EXPECT_EQ(refused.sMessage, "This option position is no longer held, so no order was placed.");
  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(position.liSecQuantity, 0);
}
}  // namespace
