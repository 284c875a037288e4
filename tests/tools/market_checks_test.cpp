/*
 * Plants one fault at a time in a correct market and checks that MarketProblems reports it. Each
 * test builds its own market from the description in the fixture, in memory and without a company
 * file, so a fault can be set directly in the companies. The unspoiled market must give no
 * problems at all; without that, a report in the other tests would prove little. Each entry in the
 * table of faults holds a name, a function that does the damage and a part of the message
 * expected.
 */
#include "market_maker/market_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "description_fixture.h"
#include "market_maker/company_builder.h"

namespace {

// The fixture's market, built company by company.
struct BuiltMarket {
  // Declared before the companies, which are built with its timer and context, and so destroyed
  // after them.
  NewGameCalendar calendar;
  CompanyList companies;

  BuiltMarket() {
    const DescriptionResult parsed = ParseMarketDescription(ValidDescription(), calendar.timer);
    for (const CompanyDescription& d : parsed.market->companies)
      companies.push_back(BuildCompany(d, parsed.market->seed, calendar.timer, calendar.context).company);
  }
  CompanyC& Alpha() { return *companies[0]; }
};

// True when any of the problems contains the text. A single fault may upset several checks, so
// further reports beside the expected one do no harm.
bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
  for (const std::string& p : problems)
    if (p.find(text) != std::string::npos) return true;
  return false;
}

TEST(MarketChecks, FindNothingWrongWithABuiltMarket) {
  BuiltMarket m;
  const std::vector<std::string> problems = MarketProblems(m.companies, m.calendar.timer);
  // front() is reached only when the check fails, and then the list is not empty.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique in the table.
struct Fault {
  const char* what;
  std::function<void(BuiltMarket&)> spoil;
  const char* problem;
};

class MarketCheckFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(MarketCheckFaults, AreReported) {
  BuiltMarket m;
  // Works on a market built for this case alone, so no fault carries over to the next.
  GetParam().spoil(m);
  const std::vector<std::string> problems = MarketProblems(m.companies, m.calendar.timer);
  EXPECT_TRUE(Mentions(problems, GetParam().problem)) << (problems.empty() ? "no problem found" : problems.front());
}

StockC& AlphaStock(BuiltMarket& m) { return m.Alpha().Stock; }

// Messages count records from 1 while the arrays count from 0: damage to DailyRecords[7] is
// reported as daily record 8. Option series are numbered from 1 in both, so At(7) is series 7.
// Records run from the newest to the oldest, and a fault in their order is reported at the later
// place: after swapping entries 10 and 11, record 12 is newer than record 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarketCheckFaults,
    ::testing::Values(
        Fault{"close_above_high", [](BuiltMarket& m) { AlphaStock(m).DailyRecords[7].dClose = 1000; },
              "daily record 8 breaks low <= close <= high"},
        Fault{"price_off_eighths", [](BuiltMarket& m) { AlphaStock(m).MonthlyRecords[9].dLow = 1.1; },
              "monthly record 10 has a price that is not a positive number of eighths"},
        Fault{"zero_price", [](BuiltMarket& m) { AlphaStock(m).DailyRecords[3].dLow = 0; },
              "daily record 4 has a price that is not a positive"},
        Fault{"weekend_date",
              [](BuiltMarket& m) {
                // The newest record is Friday 13 March, so the entry four places on is Monday the
                // 9th, and one day back from it is a Sunday.
                DateC& d = AlphaStock(m).DailyRecords[4].Date;  // a Monday
                d.PreviousDay();
              },
              "daily record 5 is dated on a day without trading"},
        Fault{"invalid_date", [](BuiltMarket& m) { AlphaStock(m).DailyRecords[2].Date.bMonth = 13; },
              "daily record 3 has an invalid date"},
        Fault{"missing_day",
              [](BuiltMarket& m) {
                auto& d = AlphaStock(m).DailyRecords;
                // Moves every older record one place up, which drops the sixth and leaves a gap
                // after the fifth. The loop stops one short of the end because it reads d[i + 1];
                // the last record then stands there twice.
                for (std::size_t i = 5; i + 1 < d.size(); ++i) d[i] = d[i + 1];
              },
              "a trading day is missing between daily record 5 and daily record 6"},
        Fault{"days_out_of_order",
              [](BuiltMarket& m) { std::swap(AlphaStock(m).DailyRecords[10], AlphaStock(m).DailyRecords[11]); },
              "daily record 12 is not older"},
        Fault{"month_disagrees", [](BuiltMarket& m) { AlphaStock(m).MonthlyRecords[1].dHigh += 8; },
              "monthly record 2 does not agree"},
        Fault{"month_skipped",
              [](BuiltMarket& m) { AlphaStock(m).MonthlyRecords[30] = AlphaStock(m).MonthlyRecords[31]; },
              "monthly record 31 is not the month before"},
        Fault{"last_trade", [](BuiltMarket& m) { AlphaStock(m).dLastTrade += 0.125; },
              "the last trade is not daily record 1's close"},
        Fault{"week", [](BuiltMarket& m) { AlphaStock(m).liWeekVolume += 100; }, "the week's statistics"},
        Fault{"year", [](BuiltMarket& m) { AlphaStock(m).dYearLow -= 0.125; }, "the year's statistics"},
        Fault{"fifty_two_weeks", [](BuiltMarket& m) { AlphaStock(m).d52WkHigh = AlphaStock(m).dLastTrade; },
              "the 52-week statistics"},
        Fault{"series_type", [](BuiltMarket& m) { m.Alpha().EquityOptions.At(7).bIsPut = 0; },
              "option series 7 is not a put"},
        Fault{"multiplier", [](BuiltMarket& m) { m.companies[1]->EquityOptions.At(2).liMultiplier = 10; },
              "option series 2 has a multiplier other than 100"},
        Fault{"strike", [](BuiltMarket& m) { m.Alpha().EquityOptions.At(5).dStrike += 1; },
              "option series 5 does not have the strike"},
        Fault{"expiry", [](BuiltMarket& m) { m.Alpha().EquityOptions.At(1).ExpiryDate.NextDay(); },
              "option series 1 is not dated on a Friday"},
        Fault{"statement", [](BuiltMarket& m) { m.Alpha().PrevFinInfo.dIncomeTaxes += 1; },
              "the previous statement changes when recomputed"},
        Fault{"insider", [](BuiltMarket& m) { m.Alpha().Insider.enLastKind = 1; }, "the insider's holding"},
        Fault{"same_names", [](BuiltMarket& m) { m.companies[2]->sName = m.Alpha().sName; }, "two companies are named"},
        Fault{"one_company", [](BuiltMarket& m) { m.companies.resize(1); }, "at least two companies"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.what); });

}  // namespace
