// The markets shipped in data/: each reads through the game's own reader,
// holds what a game needs, and starts a new game.
#include <gtest/gtest.h>

#include <set>

#include "core/file_io.h"
#include "description_fixture.h"
#include "game/game_session.h"
#include "game/new_game.h"
#include "market/company_file.h"
#include "market_maker/market_checks.h"

namespace {

// The stem serves twice: PathOf makes the file name from it, and the name generator below uses it
// as the test's name, so it must hold only letters, digits and underscores. The count is exact,
// not a minimum.
struct ShippedMarket {
  const char* stem;
  std::size_t companies;
};

std::string PathOf(const ShippedMarket& m) { return std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/" + m.stem + ".cos"; }

// The ASSERT macros return nothing from the function they stand in, so a function with a result
// has to use EXPECT. A failed read is therefore recorded and the list still returned; callers go
// on with whatever was read.
CompanyList Read(const ShippedMarket& m, NewGameCalendar& calendar) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(ReadWholeFile(PathOf(m), bytes, error)) << error;
  CompanyList companies;
  EXPECT_TRUE(ReadCompanyFile(bytes, PathOf(m), calendar.context, companies, error)) << error;
  return companies;
}

class ShippedMarkets : public ::testing::TestWithParam<ShippedMarket> {};

TEST_P(ShippedMarkets, HoldEverythingAGameNeeds) {
  NewGameCalendar calendar;
  const CompanyList companies = Read(GetParam(), calendar);
  // A wrong count ends the test here, so a list left short by a failed read does not go through
  // the checks below.
  ASSERT_EQ(companies.size(), GetParam().companies);
  for (const std::string& problem : MarketProblems(companies, calendar.timer)) ADD_FAILURE() << problem;

  std::set<std::string> symbols;
  bool rising = false, falling = false;
  for (const auto& c : companies) {
    // insert reports false for a symbol already in the set, so the second company of a pair with
    // one symbol fails and is named.
    EXPECT_TRUE(symbols.insert(c->Stock.sSymbol).second) << c->Stock.sSymbol;
    EXPECT_NE(CompanyC::IndustryName(c->enIndustry), "Unknown") << c->sName;
    EXPECT_FALSE(c->sDescription.empty()) << c->sName;
    rising = rising || c->ffIsBullish;
    falling = falling || !c->ffIsBullish;
  }
  // One company of each direction is enough; a market that only rises or only falls fails.
  EXPECT_TRUE(rising && falling);
}

TEST_P(ShippedMarkets, StartANewGameOnTheSecondCompanysNewestDay) {
  RecordingHost host;
  GameSession session(host);
  // back() on an empty vector is undefined, so the host's last error is printed only if there is
  // one.
  ASSERT_TRUE(NewGame(session, PathOf(GetParam()))) << (host.errors.empty() ? "" : host.errors.back());
  ASSERT_TRUE(session.GameIsOpen());
  const GameState& game = session.State();
  EXPECT_EQ(game.Companies.size(), GetParam().companies);
  // Index 1 is the second company in file order, and its record 0 is the newest day; that date
  // must become the game's today.
  EXPECT_TRUE(game.Timer->Today.SameDay(game.Companies[1]->Stock.DailyRecords[0].Date));
  EXPECT_TRUE(game.Timer->IsTradingDay(game.Timer->Today));
  EXPECT_GT(game.IndexStats->DailyLevels[0], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Data, ShippedMarkets,
                         ::testing::Values(ShippedMarket{"small", 8}, ShippedMarket{"standard", 24},
                                           ShippedMarket{"large", 80}),
                         [](const ::testing::TestParamInfo<ShippedMarket>& info) {
                           return std::string(info.param.stem);
                         });

// The standard market shows every kind of company the game knows.
TEST(StandardMarket, UsesEveryIndustryAndEveryKindOfCompany) {
  NewGameCalendar calendar;
  const CompanyList companies = Read({"standard", 24}, calendar);
  std::set<int> industries;
  int withoutOptions = 0, defunct = 0, outsideIndex = 0, outsideAverage = 0, bearish = 0;
  for (const auto& c : companies) {
    industries.insert(c->enIndustry);
    // A negated flag adds 0 or 1, so each sum counts the companies without the flag.
    withoutOptions += !c->ffTradesStockOptions;
    defunct += c->ffIsDefunct;
    outsideIndex += !c->ffInIndex;
    outsideAverage += !c->ffInAvergae;
    bearish += !c->ffIsBullish;
  }
  // The industry codes run from 0 without a gap, and the first one named Unknown ends the loop.
  // The set holds a code once however many companies share it, so a count of 1 means at least one
  // company.
  for (int code = 0; CompanyC::IndustryName(code) != "Unknown"; ++code)
    EXPECT_EQ(industries.count(code), 1u) << CompanyC::IndustryName(code);
  EXPECT_GE(withoutOptions, 2);
  EXPECT_LE(withoutOptions, 6);
  EXPECT_EQ(defunct, 1);
  EXPECT_GE(outsideIndex, 1);
  EXPECT_GE(outsideAverage, 1);
  EXPECT_GE(bearish, 6);
  // With 24 companies this and the check above keep the bearish ones between 6 and 18.
  EXPECT_GE(24 - bearish, 6);
}

}  // namespace
