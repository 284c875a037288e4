/*
 * Checks the functions that turn companies into table rows and text lines, and the two company
 * lookups. Every test adds companies through the fixture, sets the fields it needs by hand and
 * compares the result as exact text. A change in number or date formatting therefore breaks these
 * tests just as a change in the figures does.
 */
#include <gtest/gtest.h>

#include "core/game_context.h"
#include "market/market_tables.h"
#include "support/recording_host.h"

namespace {

// Members are destroyed in reverse order, so the companies go before the context they were
// constructed with, and the context before its host.
class MarketTablesTest : public ::testing::Test {
 protected:
  RecordingHost host;
  GameContext context{host};
  std::vector<std::unique_ptr<CompanyC>> companies;

  // The returned reference survives later calls: the vector holds pointers, so growing it moves
  // the pointers and not the companies.
  CompanyC& Add(const std::string& name, const std::string& symbol) {
    companies.push_back(std::make_unique<CompanyC>(context));
    CompanyC& c = *companies.back();
    c.sName = name;
    c.Stock.sSymbol = symbol;
    return c;
  }
};

TEST_F(MarketTablesTest, InsiderRowsForNamedInsidersOnly) {
  Add("Amberline Rail", "AMBR");
  EXPECT_EQ(InsiderRows(companies), (std::vector<InsiderRow>{{"No insider info"}}));

  CompanyC& kestrel = Add("Kestrel Foods", "KSTR");
  kestrel.Insider.sInsiderName = "Ada Quill";  // from the file, kind 3 before any trade
  // DateC takes day, month, year and weekday, while the tables print the month first, so this date
  // reads "1/5/3".
  kestrel.Insider.InsiderTradeDate = DateC(5, 1, 3, 6);
  CompanyC& marlow = Add("Marlow Energy", "MRLW");
  marlow.Insider.sInsiderName = "Bo Teller";
  marlow.Insider.InsiderTrade(DateC(8, 2, 3, 2), 23.125, 5000, kInsiderPurchase);
  EXPECT_EQ(InsiderRows(companies),
            (std::vector<InsiderRow>{{"Ada Quill", "Kestrel Foods", "1/5/3", "sold", "0", "0", "0"},
                                     {"Bo Teller", "Marlow Energy", "2/8/3", "purchased", "5000", "23.125", "5000"}}));
  // The last column is what the insider holds after the trade: 5000 bought less 1000 sold leaves
  // 4000.
  marlow.Insider.InsiderTrade(DateC(9, 2, 3, 3), 24.5, 1000, kInsiderSale);
  EXPECT_EQ(InsiderRows(companies)[1][3], "sold");
  EXPECT_EQ(InsiderRows(companies)[1][6], "4000");
}

TEST_F(MarketTablesTest, TradingRowsByPeriod) {
  CompanyC& c = Add("Kestrel Foods", "KSTR");
  StockC& s = c.Stock;
  s.d52WkHigh = 44.5;
  s.d52WkLow = 18.25;
  // Day and month rows come from record 1, the last completed period. Record 0 gets different
  // figures so that reading the wrong one fails.
  s.DailyRecords[0] = {DateC(), 41, 40, 40.5, 100};  // today, still running
  s.DailyRecords[1] = {DateC(), 40.125, 39, 40, 7000};
  s.MonthlyRecords[0] = {DateC(), 45, 35, 36, 1};
  s.MonthlyRecords[1] = {DateC(), 42, 30, 20, 90000};
  s.dWeekHigh = 41.5, s.dWeekLow = 38, s.dWeekClose = 80, s.liWeekVolume = 12000;
  s.dYearHigh = 44.5, s.dYearLow = 18.25, s.dYearClose = 4, s.liYearVolume = 2000000;
  // Earnings per share 3.9999 with the default statement.
  const struct {
    TradingPeriod period;
    TradingRow row;
  } cases[] = {
      {TradingPeriod::Day, {"44.5", "18.25", "KSTR", "40.125", "39", "40", "7000", "10.05"}},
      {TradingPeriod::Week, {"44.5", "18.25", "KSTR", "41.5", "38", "80", "12000", "20.05"}},
      {TradingPeriod::Month, {"44.5", "18.25", "KSTR", "42", "30", "20", "90000", "5.05"}},
      {TradingPeriod::Year, {"44.5", "18.25", "KSTR", "44.5", "18.25", "4", "2000000", "1.05"}},
  };
  for (const auto& k : cases) EXPECT_EQ(TradingRowOf(c, k.period), k.row);

  // Without shares there are no earnings per share to divide the close by, so the last column
  // falls back to text.
  c.CurFinInfo.liSharesOut = 0;
  EXPECT_EQ(TradingRowOf(c, TradingPeriod::Day)[7], "N/A");
}

TEST_F(MarketTablesTest, ClosingAndDailyValueLines) {
  CompanyC& c = Add("Kestrel Foods", "KSTR");
  c.Stock.DailyRecords[0] = {DateC(12, 3, 2, 2), 0, 0, 21.375, 0};
  // Filling only the newest and the oldest record shows that the lines run from record 0 to record
  // 129.
  c.Stock.DailyRecords[129] = {DateC(9, 9, 1, 4), 0, 0, 19, 0};
  const std::vector<std::string> lines = ClosingLines(c.Stock);
  ASSERT_EQ(lines.size(), 130u);
  EXPECT_EQ(lines.front(), "3/12/2    21.375");
  EXPECT_EQ(lines.back(), "9/9/1    19");

  std::array<double, kDailyLevelCount> days{};
  days[0] = 101.15;
  days[30] = 99.5;
  const std::vector<std::string> values = DailyValueLines(days);
  ASSERT_EQ(values.size(), 31u);
  EXPECT_EQ(values.front(), "101.15");
  // A level that was never set still gets its line.
  EXPECT_EQ(values[1], "0");
  EXPECT_EQ(values.back(), "99.5");
}

TEST_F(MarketTablesTest, CompaniesAreFoundByNameAndBySymbol) {
  Add("Kestrel Foods", "KSTR");
  CompanyC& twin = Add("Kestrel Foods", "KST2");
  // Both companies bear this name; the earlier one in the list wins.
  EXPECT_EQ(CompanyNamed(companies, "Kestrel Foods"), companies[0].get());
  EXPECT_EQ(CompanyWithSymbol(companies, "KST2"), &twin);
  EXPECT_EQ(CompanyWithSymbol(companies, "NONE"), nullptr);
  EXPECT_EQ(CompanyNamed(companies, "kestrel foods"), nullptr);
}

}  // namespace
