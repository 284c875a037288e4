/*
 * Checks a single company through its life: the defaults it starts with, the day, week, month and
 * year ends that move its records on, and the record it is saved to. The fixture holds the timer
 * and economy those calls read, so a test sets the date or the trend first, calls the period end,
 * then looks at the company's own parts. The record tests save, load and save again, and compare
 * bytes as well as fields. One test covers a lookup by name over a list.
 */
#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/game_context.h"
#include "core/saved_io.h"
#include "core/timer.h"
#include "economy/economy.h"
#include "market/company.h"
#include "support/recording_host.h"

namespace {

class CompanyTest : public ::testing::Test {
 protected:
  RecordingHost host;
  GameContext context{host};
  TimerC timer{context};
  EconomyC economy{context};
  CompanyC company{context};
  const DateC monday{5, 1, 0, 2};
};

TEST_F(CompanyTest, NewCompanyDefaults) {
  EXPECT_TRUE(company.ffIsBullish);
  EXPECT_TRUE(company.ffInAvergae);
  EXPECT_TRUE(company.ffInIndex);
  EXPECT_TRUE(company.ffTradesStock);
  EXPECT_FALSE(company.ffSpare1);
  EXPECT_TRUE(company.ffTradesStockOptions);
  EXPECT_TRUE(company.ffPaysDividend);
  EXPECT_FALSE(company.ffIsDefunct);
  EXPECT_EQ(company.dSpareRate, 1.5);
  EXPECT_EQ(company.enIndustry, 7);
  EXPECT_EQ(company.sName, "No name yet");
  EXPECT_EQ(company.sDescription, "No description yet.");
  EXPECT_EQ(company.SpareDate.iDay, 31);
  EXPECT_EQ(company.SpareDate.bMonth, 12);
  EXPECT_EQ(company.LastDivDate.iDay, 0);
  EXPECT_EQ(company.LastDivDate.bMonth, 1);
  EXPECT_EQ(company.LastDivDate.iYear, 0);
  EXPECT_DOUBLE_EQ(company.CurFinInfo.dNetEarnings, 3999.9);
  EXPECT_EQ(company.EquityOptions.At(3).bIsPut, 1);
  EXPECT_EQ(company.NewsBalance(), 0);
}

TEST_F(CompanyTest, IndustryNames) {
  const char* const names[] = {"Automotive", "Chemicals",      "Communications", "Consumer",   "Entertainment",
                               "Financial",  "Forestry",       "High Tech",      "Holding",    "Manufacturing",
                               "Mining",     "Oil & Gas",      "Other",          "Publishing", "Real Estate",
                               "Retail",     "Transportation", "Utilities"};
  // The code is the position in this list, and a record stores the code rather than the name (byte
  // 26), so moving or inserting a name would change the industry of companies already saved.
  for (int code = 0; code < 18; ++code) EXPECT_EQ(CompanyC::IndustryName(code), names[code]) << code;
  EXPECT_EQ(CompanyC::IndustryName(18), "Unknown");
  EXPECT_EQ(CompanyC::IndustryName(255), "Unknown");
  EXPECT_EQ(CompanyC::IndustryName(-1), "Unknown");
}

TEST_F(CompanyTest, StockThatDoesNotTradeStaysFrozenButNewsIsCleared) {
  company.Stock.RecordTrade(8.0, 50, monday);
  company.ffTradesStock = false;
  company.ffTradesStockOptions = false;
  company.GoodNewsPoints = 4;
  company.BadNewsPoints = 9;
  EXPECT_EQ(company.NewsBalance(), -5);
  timer.Today = DateC(1, 2, 0, 5);
  company.EndOfDay(timer);
  company.WeekEnd();
  company.MonthEnd(timer);
  company.YearEnd(economy);
  company.FiftyTwoWeekEnd();
  EXPECT_EQ(company.Stock.DailyRecords[0].dClose, 8.0);
  EXPECT_EQ(company.Stock.MonthlyRecords[0].liVolume, 50);
  EXPECT_EQ(company.Stock.dWeekHigh, 8.0);
  EXPECT_EQ(company.Stock.dYearLow, 8.0);
  EXPECT_EQ(company.Stock.li52WkVolume, 50);
  // Checked after all five calls, so this does not show which one clears the points, only that a
  // company with both trading flags off is not skipped altogether.
  EXPECT_EQ(company.GoodNewsPoints, 0);
  EXPECT_EQ(company.BadNewsPoints, 0);
}

TEST_F(CompanyTest, PeriodEndsRollATradingStock) {
  company.Stock.RecordTrade(8.0, 50, monday);
  timer.Today = DateC(6, 1, 0, 3);
  company.EndOfDay(timer);
  // Record 0 is the running day. EndOfDay pushes its close of 8 down to record 1 and starts record
  // 0 again from 0; MonthEnd moves the monthly close down in the same way.
  EXPECT_EQ(company.Stock.DailyRecords[1].dClose, 8.0);
  EXPECT_EQ(company.Stock.DailyRecords[0].dClose, 0.0);
  company.WeekEnd();
  EXPECT_EQ(company.Stock.liWeekVolume, 0);
  company.MonthEnd(timer);
  EXPECT_EQ(company.Stock.MonthlyRecords[1].dClose, 8.0);
  company.FiftyTwoWeekEnd();
  EXPECT_EQ(company.Stock.d52WkHigh, 0.0);
  company.YearEnd(economy);
  EXPECT_EQ(company.Stock.liYearVolume, 0);
}

TEST_F(CompanyTest, OptionsRollOncePastTheNearExpiry) {
  // Six equal closes keep records 1 to 5 at 24 whether or not EndOfDay shifts the days by one, so
  // the next test, where the stock stands still, can expect the same strikes.
  for (std::size_t k = 0; k < 6; ++k) company.Stock.DailyRecords[k].dClose = 24.0;
  company.EquityOptions.At(1).ExpiryDate = DateC(27, 1, 0, 6);
  company.EquityOptions.At(5).dStrike = 40.0;
  timer.Today = DateC(30, 1, 0, 2);
  company.EndOfDay(timer);
  company.RollOptionSeries(timer);
  // The order inside the roll matters: the 40 must move from series 5 to series 1 before series 5
  // is listed anew at 24 + 3, or series 1 would get 27.
  EXPECT_EQ(company.EquityOptions.At(1).dStrike, 40.0);  // far month moved in
  EXPECT_EQ(company.EquityOptions.At(5).dStrike, 27.0);  // a new far month over 24
}

TEST_F(CompanyTest, OptionsRollEvenWhenTheStockDoesNotTrade) {
  company.ffTradesStock = false;
  for (std::size_t k = 0; k < 6; ++k) company.Stock.DailyRecords[k].dClose = 24.0;
  company.EquityOptions.At(1).ExpiryDate = DateC(27, 1, 0, 6);
  company.EquityOptions.At(5).dStrike = 40.0;
  timer.Today = DateC(30, 1, 0, 2);
  company.EndOfDay(timer);
  company.RollOptionSeries(timer);
  // EndOfDay left the days alone, yet the series below still roll: expiry dates go on passing for
  // a stock that stands still, so ffTradesStock must not hold the roll back.
  EXPECT_EQ(company.Stock.DailyRecords[0].dClose, 24.0);  // no daily roll
  EXPECT_EQ(company.EquityOptions.At(1).dStrike, 40.0);
  EXPECT_EQ(company.EquityOptions.At(5).dStrike, 27.0);
}

TEST_F(CompanyTest, YearEndRollsTheStatements) {
  company.GoodNewsPoints = 6;
  const double before = company.CurFinInfo.dCurAssets;
  company.YearEnd(economy);
  EXPECT_EQ(company.PrevFinInfo.dCurAssets, before);
  EXPECT_DOUBLE_EQ(company.PrevFinInfo.dNetEarnings, 3999.9);
  EXPECT_DOUBLE_EQ(company.CurFinInfo.dCurAssets, 24000);  // class 4
  EXPECT_DOUBLE_EQ(company.CurFinInfo.dNetEarnings, 4883.1);
}

TEST_F(CompanyTest, YearEndClassFollowsTheEconomy) {
  company.BadNewsPoints = 2;  // balance -2
  economy.ffGrowth = 1;
  economy.iTrendMonths = 4;
  economy.iGrowthMonths = 6;
  economy.iDeclineMonths = 6;
  company.YearEnd(economy);
  EXPECT_DOUBLE_EQ(company.CurFinInfo.dCurAssets, 22000);  // class 2
  // The test changes just iTrendMonths between the two year ends, from 4 to 3, and the class goes
  // from 2 to 1 with growth still set. The second year starts from the statement the first one
  // left.
  economy.iTrendMonths = 3;
  company.YearEnd(economy);
  EXPECT_DOUBLE_EQ(company.CurFinInfo.dCurAssets, 20900);  // class 1
}

TEST_F(CompanyTest, RecordHoldsEveryPartAtItsOffset) {
  company.ffIsBullish = false;
  company.ffSpare3 = true;
  company.ffIsDefunct = true;
  company.dLastDivPerShare = 0.25;
  company.enIndustry = 200;
  company.sName = "Northwind Ferries";
  company.sDescription = std::string(300, 'd');  // cut to 241
  company.Insider.sInsiderName = "Ada";
  company.Insider.liRemaining = 5000;
  company.Stock.sSymbol = "NWF";
  company.Stock.DailyRecords[0].dClose = 12.375;
  company.Stock.MonthlyRecords[59].dHigh = 9.5;
  company.Stock.li52WkVolume = 77;
  company.EquityOptions.At(8).dStrike = 11.5;
  company.EquityOptions.At(8).liOpenInterest = 300;
  company.SpareDate = DateC(2, 2, 2, 2);
  company.LastDivDate = DateC(3, 3, 3, 3);
  company.CurFinInfo.ApplyResultClass(4);
  company.PrevFinInfo.sLabels[0] = "Cash:";
  company.GoodNewsPoints = 3;
  company.BadNewsPoints = 11;

  BinaryWriter out;
  SaveSaved(out, company);
  const std::vector<std::uint8_t>& bytes = out.Data();
  ASSERT_EQ(bytes.size(), kCompanyRecordSize);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[7], 1);
  EXPECT_EQ(bytes[9], 1);
  EXPECT_EQ(bytes[26], 200);             // industry after ten flags and two doubles
  EXPECT_EQ(bytes[27], 17);              // name length
  EXPECT_EQ(bytes[59], 241);             // description length
  // Numbers are stored low byte first, so 0x1388 begins with 0x88. The insider's name takes 31
  // bytes and the average 8, which puts the shares at byte 340.
  EXPECT_EQ(bytes[301 + 31 + 8], 0x88);  // insider shares 5000 = 0x1388 after name and average
  EXPECT_EQ(bytes[382], 3);              // stock symbol length
  EXPECT_EQ(bytes[12317], 3);            // good news
  EXPECT_EQ(bytes[12319], 11);           // bad news

  BinaryReader in(bytes);
  CompanyC copy(context);
  LoadSaved(in, copy);
  ASSERT_TRUE(in.Ok());
  // A load must use up exactly the bytes a save wrote. Records follow each other in a company file
  // without gaps, so one byte too many or too few would shift every later company.
  EXPECT_EQ(in.Remaining(), 0u);
  BinaryWriter again;
  SaveSaved(again, copy);
  EXPECT_EQ(again.Data(), bytes);
  EXPECT_FALSE(copy.ffIsBullish);
  EXPECT_TRUE(copy.ffSpare3);
  EXPECT_EQ(copy.sName, "Northwind Ferries");
  EXPECT_EQ(copy.sDescription.size(), 241u);
  EXPECT_EQ(copy.Insider.sInsiderName, "Ada");
  EXPECT_EQ(copy.Stock.DailyRecords[0].dClose, 12.375);
  EXPECT_EQ(copy.Stock.MonthlyRecords[59].dHigh, 9.5);
  EXPECT_EQ(copy.EquityOptions.At(8).liOpenInterest, 300);
  EXPECT_EQ(copy.LastDivDate.bDayOfWeek, 3);
  EXPECT_DOUBLE_EQ(copy.CurFinInfo.dNetEarnings, 4883.1);
  EXPECT_EQ(copy.PrevFinInfo.sLabels[0], "Cash:");
  EXPECT_EQ(copy.NewsBalance(), -8);
}

TEST_F(CompanyTest, LookupByNameFindsTheFirstOfThatName) {
  std::vector<std::unique_ptr<CompanyC>> companies;
  for (const char* name : {"Alder Mills", "Brightwater", "Brightwater"}) {
    companies.push_back(std::make_unique<CompanyC>(context));
    companies.back()->sName = name;
  }
  // The result points into the list, which keeps ownership, so it is good only while that company
  // exists. Of the two Brightwaters the one at position 1 wins.
  EXPECT_EQ(CompanyNamed(companies, "Brightwater"), companies[1].get());
  EXPECT_EQ(CompanyNamed(companies, "Alder Mills"), companies[0].get());
  EXPECT_EQ(CompanyNamed(companies, "alder mills"), nullptr);
  EXPECT_EQ(CompanyNamed(companies, ""), nullptr);
  EXPECT_EQ(CompanyNamed({}, "Alder Mills"), nullptr);
}

TEST_F(CompanyTest, AnyNonZeroFlagByteReadsTrue) {
  BinaryWriter out;
  SaveSaved(out, company);
  std::vector<std::uint8_t> bytes = out.Data();
  bytes[4] = 0x7F;  // ffSpare1
  BinaryReader in(bytes);
  CompanyC copy(context);
  LoadSaved(in, copy);
  EXPECT_TRUE(copy.ffSpare1);
  BinaryWriter again;
  SaveSaved(again, copy);
  // The flag is loaded as true and saved as 1, so the 0x7F does not survive a load and save. The
  // meaning stays the same, but the record is no longer equal byte for byte.
  EXPECT_EQ(again.Data()[4], 1);
}

}  // namespace
