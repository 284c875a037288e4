// The Available Options window's model: the selected row, and the series a
// request names on the list.
#include "forms/available_options_model.h"

#include "option_session.h"

namespace {
class AvailableOptionsModelTest : public OptionSession {};

TEST_F(AvailableOptionsModelTest, SelectsTheRowOfANamedSeriesOrSaysWhyNone) {
  AvailableOptionsModel list(session);
  ASSERT_EQ(list.Rows().size(), 16u);  // Acme's eight, then the index's
  EXPECT_EQ(list.SelectedRow(), 1);
  ASSERT_TRUE(list.SelectSeries(nullptr, 3).bDone);
  EXPECT_EQ(list.SelectedRow(), 11);
  ASSERT_TRUE(list.SelectedSeries());
  EXPECT_TRUE(list.SelectedSeries()->isIndex);
  EXPECT_EQ(list.SelectedSeries()->seriesNumber, 3);
  const ActionResult none = list.SelectSeries(birch, 1);
  EXPECT_FALSE(none.bDone);
  EXPECT_EQ(none.sMessage, "Birch Ltd has no option series on the Available Options list.");
  EXPECT_EQ(list.SelectedRow(), 11);  // a refusal keeps the selection
  // Listed afresh, the row stays selected.
  list.Fill();
  EXPECT_EQ(list.SelectedRow(), 11);
  list.Select(17);
  EXPECT_EQ(list.SelectedRow(), 0);
  EXPECT_FALSE(list.SelectedSeries());
}

TEST_F(AvailableOptionsModelTest, WithoutEquityOptionsNothingIsListedNotEvenTheIndex) {
  acme->ffTradesStockOptions = false;
  AvailableOptionsModel list(session);
  EXPECT_TRUE(list.NoOptions());
  EXPECT_EQ(list.SelectedRow(), 0);
  EXPECT_FALSE(list.SelectedSeries());
  const ActionResult none = list.SelectSeries(nullptr, 1);
  EXPECT_FALSE(none.bDone);
  EXPECT_EQ(none.sMessage, "The index has no option series on the Available Options list.");
}
}  // namespace
