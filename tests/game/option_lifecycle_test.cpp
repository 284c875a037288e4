/*
 * Runs one bought option through its whole life: entry from form text, filling, a closing order
 * and the closing sale. The entry functions put orders on the record in the shared state, and
 * ProcessTradeRecords fills them after the day has been advanced. The same record serves
 * throughout, so its serial number is what the closing order is addressed to.
 */
#include <gtest/gtest.h>

#include "game/closing_analysis.h"
#include "game/option_entry.h"
#include "support/option_fixture.h"

namespace {

class OptionLifecycleTest : public OptionFixture {
 protected:
  OptionLifecycleTest() {
    OptSeriesC& s = acme->EquityOptions.At(2);
    s.ExpiryDate = DateC(20, 3, 5, 6);
    s.LastTradeDate = DateC(19, 3, 5, 5);
    s.dStrike = 25.5;
    s.dLastPremium = 1.25;
    s.liVolume = 100;
    s.liOpenInterest = 100;
  }
  void NextDay() { state.Timer->Today.NextDay(); }
};

TEST_F(OptionLifecycleTest, BoughtOrderFilledThenClosedOut) {
  OpeningOrderForm form = NewOpeningOrderForm(state, acme, 2, tkLongOption);
  form.quantityText = "4";
  form.premiumText = "1.25";
  form.limitText = "0";
  // An empty string means the order was accepted. The assertion stops the test otherwise, as
  // Record(0) would not exist.
  ASSERT_EQ(PlaceOpeningOrder(state, host, form, acme), "");
  TradeRecordC& r = Record(0);

  NextDay();
  ProcessTradeRecords(state, context);
  ASSERT_EQ(r.bOpenFilled, 1);
  EXPECT_DOUBLE_EQ(Cash(), 10000 - 500 - 41);
  EXPECT_EQ(acme->EquityOptions.At(2).liOpenInterest, 104);

  acme->EquityOptions.At(2).dLastPremium = 2.0;
  const ClosingAnalysis analysis =
      ClosingQuickAnalysis(r, CloseOutAction(r), 4, 2.0, ClosingMarketFor(state, r), *state.Broker);
  ASSERT_EQ(PlaceSecondaryOrder(state, host, r.Serial(), CloseOutAction(r), "4", "2", analysis.orderCommission), "");
  NextDay();
  // A shut gate would leave the closing order waiting, so it is opened before the second fill.
  OpenFillGate();
  ProcessTradeRecords(state, context);
  EXPECT_EQ(r.bFinished, 1);
  EXPECT_DOUBLE_EQ(Cash(), 10000 - 541 + 800 - 41);
  EXPECT_DOUBLE_EQ(state.PersonalInfo->dCapGains, 800 - 41 - 41 - 500);
  EXPECT_EQ(acme->EquityOptions.At(2).liOpenInterest, 100);
  EXPECT_EQ(host.commentary.size(), 2u);
}

}  // namespace
