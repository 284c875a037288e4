/*
 * Builds a small game of three companies and checks the list of available option series against
 * it. Fill writes one text row per series, SeriesOfRow turns a row number back into a company and
 * series, and ListedSeriesOf finds the container behind an underlying. The tests hold all three to
 * the same order and the same empty case. Rows() is indexed from 0, while SeriesOfRow counts from
 * 1.
 */
#include <gtest/gtest.h>

#include "game/available_options.h"
#include "support/option_fixture.h"

namespace {

// Acme (options), Birch (no options), Cedar (options): the list runs Acme's
// eight series, Cedar's eight, then the index's eight.
class AvailableOptionsTest : public OptionFixture {
 protected:
  // Series 1 to 4 expire on 20 March and 5 to 8 on 17 April of year 5, so each container has a
  // near and a far month. At counts from 1.
  AvailableOptionsTest() {
    birch = AddCompany("Birch Ltd", "BRCH", false);
    cedar = AddCompany("Cedar Inc", "CEDR", true);
    for (OptnSeriesCntrC* c : {&acme->EquityOptions, &cedar->EquityOptions, state.IndexOptions.get()}) {
      for (int k = 1; k <= kSeriesCount; ++k) {
        OptSeriesC& s = c->At(k);
        s.ExpiryDate = k <= 4 ? DateC(20, 3, 5, 6) : DateC(17, 4, 5, 6);
        s.LastTradeDate = s.ExpiryDate;
        s.LastTradeDate.PreviousDay();
      }
    }
    // Figures of its own let the tests trace this series to its row and through the roll.
    OptSeriesC& s = cedar->EquityOptions.At(5);
    s.dStrike = 25.5;
    s.dLastPremium = 1.25;
    s.liVolume = 120;
    s.liOpenInterest = 340;
  }

  // The game owns the company through a unique_ptr, so the returned pointer stays valid when the
  // vector grows.
  CompanyC* AddCompany(const char* name, const char* symbol, bool options) {
    auto company = std::make_unique<CompanyC>(context);
    company->sName = name;
    company->Stock.sSymbol = symbol;
    company->ffTradesStockOptions = options;
    CompanyC* c = company.get();
    state.Companies.push_back(std::move(company));
    return c;
  }

  CompanyC* birch = nullptr;
  CompanyC* cedar = nullptr;
};

TEST_F(AvailableOptionsTest, CompaniesThatTradeOptionsInListOrderThenTheIndex) {
  AvailableOptionsList list;
  list.Fill(state);
  ASSERT_EQ(list.Rows().size(), 24u);
  EXPECT_FALSE(list.NoOptions());
  for (std::size_t i = 0; i < 24; ++i) {
    const char* underlying = i < 8 ? "ACME" : i < 16 ? "CEDR" : "Index";
    EXPECT_EQ(list.Rows()[i][0], underlying) << "row " << i + 1;
  }
  // Index 12 is row 13: Acme's eight rows, none for Birch, then Cedar's fifth.
  const AvailableOptionRow expected{"CEDR", "Fri  Apr 17, 005", "25.5", "Call", "1.25", "120", "340"};
  EXPECT_EQ(list.Rows()[12], expected);
  EXPECT_EQ(list.Rows()[23][3], "Put");
  EXPECT_EQ(AvailableOptionsHeader()[6], "Open Int");
}

TEST_F(AvailableOptionsTest, RowsOpenTheirSeries) {
  const struct {
    int row;
    bool isIndex;
    CompanyC* company;
    int series;
  } cases[] = {
      {1, false, acme, 1},   {8, false, acme, 8},    {13, false, cedar, 5},
      {16, false, cedar, 8}, {17, true, nullptr, 1}, {24, true, nullptr, 8},
  };
  // Row 13 less Acme's 8 is Cedar's series 5, and row 17 less 16 is the index's series 1, which
  // comes with a null company.
  for (const auto& c : cases) {
    const std::optional<OptionSeriesChoice> choice = AvailableOptionsList::SeriesOfRow(state, c.row);
    ASSERT_TRUE(choice) << "row " << c.row;
    EXPECT_EQ(choice->isIndex, c.isIndex) << "row " << c.row;
    EXPECT_EQ(choice->company, c.company) << "row " << c.row;
    EXPECT_EQ(choice->seriesNumber, c.series) << "row " << c.row;
  }
  EXPECT_FALSE(AvailableOptionsList::SeriesOfRow(state, 0));
  EXPECT_FALSE(AvailableOptionsList::SeriesOfRow(state, 25));
}

TEST_F(AvailableOptionsTest, AnUnderlyingsListedSeriesAreItsContainersWhenTheListShowsThem) {
  EXPECT_EQ(ListedSeriesOf(state, cedar), &cedar->EquityOptions);
  EXPECT_EQ(ListedSeriesOf(state, nullptr), state.IndexOptions.get());
  EXPECT_EQ(ListedSeriesOf(state, birch), nullptr);
}

TEST_F(AvailableOptionsTest, WithoutEquityOptionsNothingIsListedNotEvenTheIndex) {
  // The index has rows only while some company trades options, so clearing both flags takes away
  // row 17 as well as row 1.
  acme->ffTradesStockOptions = false;
  cedar->ffTradesStockOptions = false;
  AvailableOptionsList list;
  list.Fill(state);
  EXPECT_TRUE(list.NoOptions());
  EXPECT_TRUE(list.Rows().empty());
  for (int row : {1, 17}) EXPECT_FALSE(AvailableOptionsList::SeriesOfRow(state, row)) << row;
  EXPECT_EQ(ListedSeriesOf(state, nullptr), nullptr);
  EXPECT_EQ(ListedSeriesOf(state, acme), nullptr);
  // With no near expiry to wait for, every trading day builds the list again.
  EXPECT_TRUE(list.RefreshAfterTradingDay(state));
}

TEST_F(AvailableOptionsTest, ATradingDayRebuildsTheRowsOnlyAfterTheNearExpiry) {
  AvailableOptionsList list;
  list.Fill(state);
  // Changed after Fill, so the old 120 in the row shows that no rebuild took place.
  cedar->EquityOptions.At(5).liVolume = 999;
  state.Timer->Today = DateC(20, 3, 5, 6);  // the near expiry itself
  EXPECT_FALSE(list.RefreshAfterTradingDay(state));
  EXPECT_EQ(list.Rows()[12][5], "120");

  state.Timer->Today = DateC(23, 3, 5, 2);
  // The roll has to come first, as the rebuild takes whatever the containers hold at that moment.
  for (CompanyC* c : {acme, cedar}) c->EquityOptions.RollSeries(*state.Timer, PreviousClosesOf(c->Stock.DailyRecords));
  EXPECT_TRUE(list.RefreshAfterTradingDay(state));
  // Cedar's far call 5 is its near call 1 now.
  EXPECT_EQ(list.Rows()[8][1], "Fri  Apr 17, 005");
  EXPECT_EQ(list.Rows()[8][5], "999");
  EXPECT_FALSE(list.RefreshAfterTradingDay(state));
}

}  // namespace
