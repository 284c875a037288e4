/*
 * Runs ParseMarketDescription over a small valid text and over damaged copies of it, and compares
 * the market or the errors it hands back. The text comes from ValidDescription; WithLine changes a
 * line of it, and LineOf finds in the changed text the line number the error must carry. A table
 * of BadCase rows drives the single-error tests, while the plain tests cover the field values, two
 * errors at once and texts with too little in them.
 */
#include "market_maker/market_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "description_fixture.h"

namespace {

// Replaces the first line starting with `start` by `replacement` (which may
// be empty, removing the line, or hold several lines).
std::string WithLine(const std::string& start, const std::string& replacement) {
  // The search needs a newline before start, so start must open some line after the first. On a
  // miss, npos + 1 wraps to 0 and the text's first line is the one replaced.
  std::string text = ValidDescription();
  const std::size_t at = text.find("\n" + start) + 1;
  const std::size_t end = text.find('\n', at);
  // A removed line takes its newline with it, so the lines below move up by one; otherwise the
  // newline stays and ends the new text.
  return text.replace(at, end - at + (replacement.empty() ? 1 : 0), replacement);
}

// The line number, counted from 1, is one more than the newlines before the match: with lines a
// and b, the start "b" sits at offset 2 behind one newline, which gives 2.
int LineOf(const std::string& text, const std::string& start) {
  const std::size_t at = text.find("\n" + start) + 1;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

TEST(MarketDescription, ReadsEveryFieldWithItsDefaults) {
  NewGameCalendar calendar;
  const DescriptionResult r = ParseMarketDescription(ValidDescription(), calendar.timer);
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  ASSERT_TRUE(r.market);
  const MarketDescription& m = *r.market;
  EXPECT_EQ(m.title, "Test Market");
  EXPECT_EQ(m.seed, 77u);
  EXPECT_EQ(m.newest.sText, "Fri  Mar 13, 006");
  ASSERT_EQ(m.companies.size(), 3u);

  const CompanyDescription& a = m.companies[0];
  EXPECT_EQ(a.name, "Alpha Test Works");
  EXPECT_EQ(a.symbol, "ALP");
  EXPECT_EQ(a.industry, 7);
  EXPECT_EQ(a.description, "Makes test equipment. Sells it too.");
  EXPECT_TRUE(a.bullish && a.inIndex && a.inAverage && a.tradesStock && a.tradesOptions && a.paysDividend);
  EXPECT_FALSE(a.defunct);
  // The price line starts with 23.3: 23.3 * 8 = 186.4, taken up to 187, and 187 / 8 = 23.375. The
  // nearest eighth would be 23.25.
  EXPECT_EQ(a.price, 23.375);  // raised to the next eighth
  EXPECT_TRUE(a.lastDay.SameDay(m.newest));
  ASSERT_TRUE(a.dividendDate);
  // 2 February is 39 days before Friday 13 March in a year without a 29 February; 39 = 5 * 7 + 4,
  // and four days back from Friday is Monday.
  EXPECT_EQ(a.dividendDate->sText, "Mon  Feb 2, 006");  // weekday counted back from the newest day
  EXPECT_EQ(a.statement.dDebtIntRate, 8.0);
  EXPECT_EQ(a.statement.dTaxRate, 40.0);
  EXPECT_EQ(a.previousPercent, 95.0);
  EXPECT_EQ(a.statement.dOpRevenues, 39553);
  EXPECT_EQ(a.statement.dLongTermDebt, 14000);

  const CompanyDescription& b = m.companies[1];
  EXPECT_FALSE(b.bullish);
  EXPECT_FALSE(b.tradesOptions);
  EXPECT_FALSE(b.paysDividend);
  EXPECT_EQ(b.industry, 10);
  EXPECT_EQ(b.lastDay.sText, "Thu  Mar 12, 006");
  EXPECT_EQ(b.statement.dDebtIntRate, 9.0);
  EXPECT_EQ(b.previousPercent, 110.0);

  const CompanyDescription& g = m.companies[2];
  EXPECT_FALSE(g.inIndex);
  EXPECT_FALSE(g.inAverage);
  EXPECT_EQ(g.industry, 8);
}

struct BadCase {
  const char* what;
  const char* lineStart;       // the line to replace
  std::string replacement;     // its new text
  // Looked up in the changed text, so it may differ from lineStart: a removed volume line is
  // reported at its company line, a doubled key at the second one.
  const char* errorLineStart;  // the line the error names, after the change
  const char* message;         // part of the error text
};

class MarketDescriptionErrors : public ::testing::TestWithParam<BadCase> {};

// Each row makes one change and must cause exactly one error, so a change that sets off follow-up
// errors fails here as well.
TEST_P(MarketDescriptionErrors, NameTheLineAndGiveNoMarket) {
  const BadCase& c = GetParam();
  const std::string text = WithLine(c.lineStart, c.replacement);
  NewGameCalendar calendar;
  const DescriptionResult r = ParseMarketDescription(text, calendar.timer);
  EXPECT_FALSE(r.market);
  ASSERT_EQ(r.errors.size(), 1u) << (r.errors.empty() ? "" : r.errors.front());
  const std::string expected = "line " + std::to_string(LineOf(text, c.errorLineStart)) + ": ";
  EXPECT_EQ(r.errors[0].rfind(expected, 0), 0u) << r.errors[0];
  EXPECT_NE(r.errors[0].find(c.message), std::string::npos) << r.errors[0];
}

// Several rows sit just past a limit: nine letters for a symbol of at most 8, 242 characters for a
// description of at most 241, 4294967296 (2 to the 32nd) for the seed. 25 December is given as a
// Tuesday so that the date, not a weekend, is what gets refused. Where a repeated symbol or name
// makes two lines start alike, errorLineStart runs on into the next line, so that LineOf finds
// Gamma's and not Alpha's.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarketDescriptionErrors,
    ::testing::Values(
        BadCase{"unknown key", "dividend: 0.25", "dividends: 0.25", "dividends:", "unknown key 'dividends'"},
        BadCase{"key twice", "volume: 20000", "volume: 20000\nvolume: 30000", "volume: 30000", "given twice"},
        BadCase{"missing key", "volume: 20000", "", "company: Alpha", "has no 'volume'"},
        BadCase{"no colon", "dividend: 0.25", "dividend 0.25", "dividend 0.25", "expected 'key: value'"},
        BadCase{"not a number", "price: 23.3", "price: cheap", "price:", "'cheap' is not a number"},
        BadCase{"price out of range", "price: 23.3", "price: 0", "price:", "the price must lie between"},
        BadCase{"volume not whole", "volume: 20000", "volume: 2.5e4", "volume:", "not a whole number"},
        BadCase{"too few figures", "assets: 20000 5000 25000", "assets: 20000 5000",
                "assets:", "expected 3 numbers, found 2"},
        BadCase{"negative figure", "expenses: 32000", "expenses: -5", "expenses:", "cannot be negative"},
        BadCase{"unknown industry", "industry: High Tech", "industry: Alchemy", "industry:", "not an industry"},
        BadCase{"industry code", "industry: 8", "industry: 18", "industry: 18", "no industry with the code 18"},
        BadCase{"lower-case symbol", "symbol: ALP", "symbol: alp", "symbol: alp", "a symbol is 1 to 8"},
        BadCase{"long symbol", "symbol: ALP", "symbol: ABCDEFGHI", "symbol: ABC", "a symbol is 1 to 8"},
        BadCase{"same symbol", "symbol: GTH", "symbol: ALP", "symbol: ALP\nindustry: 8",
                "another company has the symbol"},
        BadCase{"same name", "company: Gamma Test Holdings", "company: Alpha Test Works",
                "company: Alpha Test Works\nsymbol: GTH", "another company is named"},
        BadCase{"long name", "company: Gamma Test Holdings", "company: Gamma Test Holdings Of Far Too Long",
                "company: Gamma", "longer than 31"},
        BadCase{"long insider", "insider: Gus Tester", "insider: Augustus Bartholomew Tester-Smythe", "insider: Aug",
                "1 to 30 characters"},
        BadCase{"long description", "description: Holds test companies.", "description: " + std::string(242, 'x'),
                "description: xxx", "longer than 241"},
        BadCase{"unknown flag", "flags: no-index no-average", "flags: no-index sideways", "flags: no-index sideways",
                "unknown flag 'sideways'"},
        BadCase{"newest on a Saturday", "newest: Fri 13 Mar 6", "newest: Sat 14 Mar 6",
                "newest:", "must be a trading day"},
        BadCase{"newest on 25 December", "newest: Fri 13 Mar 6", "newest: Tue 25 Dec 6",
                "newest:", "must be a trading day"},
        BadCase{"newest too early", "newest: Fri 13 Mar 6", "newest: Fri 13 Mar 4", "newest:", "reach before year 0"},
        BadCase{"newest without weekday", "newest: Fri 13 Mar 6", "newest: 13 Mar 6",
                "newest:", "must start with its weekday"},
        BadCase{"no such day", "dividend-date: 2 Feb 6", "dividend-date: 29 Feb 6",
                "dividend-date:", "Feb has no day 29"},
        BadCase{"date after newest", "dividend-date: 2 Feb 6", "dividend-date: 20 Mar 6",
                "dividend-date:", "after the market's newest day"},
        BadCase{"last day on a Sunday", "last-day: 12 Mar 6", "last-day: 8 Mar 6",
                "last-day:", "must be a trading day"},
        BadCase{"seed too large", "seed: 77", "seed: 4294967296", "seed:", "the seed must be"},
        BadCase{"header key in a company", "volume: 800", "volume: 800\nseed: 5", "seed: 5", "unknown key 'seed'"},
        BadCase{"not ASCII", "description: Sells it too.", "description: Sells it t\xc3\xa9.", "description: Sells",
                "only plain ASCII"}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
      std::string name = info.param.what;
      // GoogleTest accepts only letters, digits and underscores in a test name, so "lower-case
      // symbol" becomes lower_case_symbol. The cast is needed because isalnum is undefined for a
      // negative char.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(MarketDescription, ReportsEveryErrorOfTheText) {
  std::string text = WithLine("price: 23.3", "price: free");
  // Nine is the length of "trend: 40". Parsing must go on past the bad price to reach this second
  // error, and report the two in this order.
  text = text.replace(text.find("trend: 40"), 9, "trend: 999");
  NewGameCalendar calendar;
  const DescriptionResult r = ParseMarketDescription(text, calendar.timer);
  EXPECT_FALSE(r.market);
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_NE(r.errors[0].find("'free'"), std::string::npos);
  EXPECT_NE(r.errors[1].find("the trend must lie between"), std::string::npos);
}

TEST(MarketDescription, NeedsTwoCompaniesAndTheHeader) {
  NewGameCalendar calendar;
  // Cutting just before Beta leaves the header and Alpha, so the number of companies is the only
  // thing left to complain about.
  const std::string oneCompany = ValidDescription().substr(0, ValidDescription().find("company: Beta"));
  const DescriptionResult one = ParseMarketDescription(oneCompany, calendar.timer);
  ASSERT_EQ(one.errors.size(), 1u);
  EXPECT_NE(one.errors[0].find("at least two companies"), std::string::npos);

  const DescriptionResult empty = ParseMarketDescription("", calendar.timer);
  EXPECT_FALSE(empty.market);
  EXPECT_EQ(empty.errors.size(), 3u);  // no seed, no newest day, no companies
}

}  // namespace
