/*
 * Drives the news generator through chosen clocks and checks the texts, the points given to
 * companies, the history ring and the saved record. Small predicates repeat the generator's draws
 * in the same order, and NewsClock searches for a time at which they come out as wanted; Step then
 * sets that time and runs one news step. A step picks personal news or news about the world,
 * writes sText and appends it to the history. Since a repeated clock continues the old sequence,
 * successive steps need different times. The last test follows an item through NewsTick to the
 * host.
 */
#include <gtest/gtest.h>

#include "core/binary_io.h"
#include "core/game_context.h"
#include "core/saved_io.h"
#include "core/timer.h"
#include "economy/economy.h"
#include "economy/government.h"
#include "economy/news.h"
#include "economy/news_items.h"
#include "economy/personal_info.h"
#include "game/game_state.h"
#include "game/news_tick.h"
#include "game/notification_codes.h"
#include "market/company.h"
#include "support/record_bytes.h"
#include "support/recording_host.h"

namespace {

// A news step reseeds from the clock and draws the kind of item; the reseed
// of the item itself falls in the same hundredth and continues the sequence.
// Each predicate takes the draws of one step from a fresh reseed.
using NewsDraws = bool (*)(GameRandom&);

// The draws must stay in this order, and && must stop at the first mismatch, because each draw
// advances the generator. Of the values 0 to 5 of the second draw, 3 to 5 lead to a company
// sentence, 0 to the economy, 1 to the government and 2 to a price report.
template <int Index>
bool CompanySentence(GameRandom& r) {
  return r.Random(25) < 16 && r.Random(6) >= 3 && r.Random(22) == Index;
}
bool PriceReport(GameRandom& r) { return r.Random(25) < 16 && r.Random(6) == 2; }
template <int Choice>
bool Economic(GameRandom& r) {
  return r.Random(25) < 16 && r.Random(6) == 0 && r.Random(kEconomicNewsChoices) == Choice;
}
template <int Choice>
bool Government(GameRandom& r) {
  return r.Random(25) < 16 && r.Random(6) == 1 && r.Random(kGovernmentNewsChoices) == Choice;
}
// Draws of 16 to 24 out of 25 go to personal news, which then takes a single further draw for the
// kind.
template <int Kind>
bool Personal(GameRandom& r) {
  return r.Random(25) >= 16 && r.Random(kPersonalNewsKinds) == Kind;
}

// The n-th time of day from 9:00:00.00 on whose news step draws the item:
// consecutive steps take different n, as each news tick has a clock of its own.
ClockTime NewsClock(NewsDraws item, int n = 0) {
  // As long as no time matches, the search goes on in steps of a hundredth. n falls on matches
  // alone, so n = 2 skips two suitable times and returns the third.
  for (long long h = ClockTime{9, 0, 0, 0}.Hundredths();; ++h) {
    const ClockTime t = ClockTime::FromHundredths(h);
    GameRandom probe;
    probe.Reseed(t);
    if (item(probe) && n-- == 0) return t;
  }
}

class NewsTest : public ::testing::Test {
 protected:
  // Companies are owned by the vector through pointers. The name is replaced after construction,
  // since a new company carries a placeholder name.
  void AddCompany(const std::string& name) {
    companies.push_back(std::make_unique<CompanyC>(context));
    companies.back()->sName = name;
  }
  // The clock has to be set before the step, because the step reseeds from it.
  void Step(const ClockTime& now) {
    host.now = now;
    news.NewsStep(companies, player, government, economy, timer, context);
  }

  // The order of these members matters: context needs host, and economy and timer need context
  // while they are being built.
  RecordingHost host;
  GameContext context{host};
  EconomyC economy{context};
  TimerC timer{context};
  GovernmentC government;
  PersonalInfoC player;
  std::vector<std::unique_ptr<CompanyC>> companies;
  NewsC news;
};

TEST_F(NewsTest, NewNewsHasAnEmptyHistoryAndTheSentencesInOrder) {
  ASSERT_EQ(news.History.size(), kNewsHistoryLines);
  for (const std::string& line : news.History) EXPECT_EQ(line, "-----");
  ASSERT_EQ(news.Sentences.size(), 22u);
  EXPECT_EQ(news.Sentences[0], "announces opening of new west coast office");
  EXPECT_EQ(news.Sentences[16], "analysts like new product lines");
  EXPECT_EQ(news.Sentences[21], "loses major contract with west coast customer");
  EXPECT_EQ(news.iCompanyIndex, 0);
  EXPECT_EQ(news.iHistoryPos, 0);
  EXPECT_TRUE(news.sText.empty());
}

// The cases sit at both ends of four bands: 0 to 8 good and 9 to 14 bad for one point, 15 to 17
// good and 18 to 21 bad for two. Moving a sentence in the list into another band changes its
// effect.
TEST_F(NewsTest, SentencePointsFollowTheTable) {
  struct Case {
    std::size_t index;
    bool good;
    int points;
  };
  for (const Case& c : {Case{0, true, 1}, Case{8, true, 1}, Case{9, false, 1}, Case{14, false, 1}, Case{15, true, 2},
                        Case{17, true, 2}, Case{18, false, 2}, Case{21, false, 2}}) {
    const SentencePoints points = PointsOfSentence(c.index);
    EXPECT_EQ(points.bGood, c.good) << c.index;
    EXPECT_EQ(points.iPoints, c.points) << c.index;
  }
}

TEST_F(NewsTest, CompanyNewsAddsItsPointsAndOneCompanyGetsEveryItem) {
  AddCompany("Alpha Corp");
  // Sentence 16 is worth two good points, so three items give 6; sentence 20 then gives two bad
  // points, and the balance is 6 - 2 = 4.
  for (int i = 0; i < 3; ++i) Step(NewsClock(CompanySentence<16>, i));
  EXPECT_EQ(news.sText, "Alpha Corp analysts like new product lines");
  Step(NewsClock(CompanySentence<20>));
  EXPECT_EQ(news.sText, "Alpha Corp scores in lower half on customer satisfaction survey");
  EXPECT_EQ(companies[0]->GoodNewsPoints, 6);
  EXPECT_EQ(companies[0]->BadNewsPoints, 2);
  EXPECT_EQ(companies[0]->NewsBalance(), 4);
  EXPECT_EQ(news.iCompanyIndex, 0);
  EXPECT_EQ(news.iHistoryPos, 4);
  EXPECT_EQ(news.History[4], news.sText);
}

// The points depend on the index alone. Replacing the text, as a loaded list can, leaves the score
// unchanged.
TEST_F(NewsTest, PointsGoByPositionWhateverTheSentenceSays) {
  AddCompany("Alpha Corp");
  news.Sentences[16] = "is bought by its rival";
  Step(NewsClock(CompanySentence<16>));
  EXPECT_EQ(news.sText, "Alpha Corp is bought by its rival");
  EXPECT_EQ(companies[0]->GoodNewsPoints, 2);
}

TEST_F(NewsTest, CompaniesTakeTurnsStartingWithTheSecond) {
  for (const char* name : {"Alpha Corp", "Beta Inc", "Gamma Ltd"}) AddCompany(name);
  companies[1]->Stock.dLastTrade = 12.125;
  // Record 29 of the daily records is the one quoted as the close of a month ago.
  companies[1]->Stock.DailyRecords[29].dClose = 11.5;
  // The index moves on before it is used: from 0 it goes to 1, then 2, then back to 0, so the
  // first company comes last in the first round.
  Step(NewsClock(PriceReport, 0));
  EXPECT_EQ(news.sText, "Beta Inc last traded at $12.125.  Closed month ago at $11.5");
  Step(NewsClock(PriceReport, 1));
  // rfind with position 0 matches at the start alone, so this is a prefix test. The company has no
  // trade yet, and the full stop after the 0 ends the sentence.
  EXPECT_EQ(news.sText.rfind("Gamma Ltd last traded at $0.", 0), 0u);
  Step(NewsClock(PriceReport, 2));
  EXPECT_EQ(news.sText.rfind("Alpha Corp ", 0), 0u);
  EXPECT_EQ(news.iCompanyIndex, 0);

  // An index past the end must not reach the vector: with three companies, 9 leads to company 0.
  news.iCompanyIndex = 9;  // from a saved game with more companies
  Step(NewsClock(PriceReport, 3));
  EXPECT_EQ(news.iCompanyIndex, 0);
  EXPECT_EQ(news.sText.rfind("Alpha Corp ", 0), 0u);
}

TEST_F(NewsTest, EconomicAndGovernmentItemsQuoteTheFigures) {
  // The company is needed although no item here is about one, because a step without companies
  // produces nothing.
  AddCompany("Alpha Corp");
  economy.fHS = 113.2;
  economy.fCURp = 10.3;
  economy.fCUR = 10.5;
  economy.fRSp = 530.9;
  economy.fRS = 525.6;
  government.dNatDebt = 277.5;
  struct Case {
    NewsDraws item;
    const char* text;
  };
  // Some texts depend on the direction of the figure. Unemployment rose from 10.3 to 10.5 and is
  // said to have jumped; retail sales fell, so their level alone is quoted.
  const Case cases[] = {
      {Economic<0>, "Analysts predict current economic trend will continue"},
      {Economic<3>, "There were 113.2 thousand new housing starts last month"},
      {Economic<4>, "Unemployment rate jumped from 10.3% to 10.5% last month"},
      {Economic<9>, "Retail sales were at $525.6 billion last month"},
      {Government<1>, "Central Bank announces tightening of monetary policy"},
      {Government<4>, "The national debt is $277.5 billion"},
  };
  for (const Case& c : cases) {
    Step(NewsClock(c.item));
    EXPECT_EQ(news.sText, c.text);
  }
  EXPECT_EQ(companies[0]->NewsBalance(), 0);
  EXPECT_EQ(government.CentBkPolicy, kPolicyLoose);  // news texts change no policy

  // Swapping the old and new figures turns both directions round, which brings out the other
  // wording of each item.
  std::swap(economy.fCUR, economy.fCURp);
  std::swap(economy.fRS, economy.fRSp);
  EXPECT_EQ(EconomicNewsText(4, economy), "Unemployment rate is at 10.3%");
  EXPECT_EQ(EconomicNewsText(5, economy), "Retail sales jumped from $525.6 to $530.9 billion last month");
}

TEST_F(NewsTest, PersonalItemTexts) {
  player.iLosingTrades = 3;
  player.iProfitableTrades = 1;
  player.dYearCapGains = -120.5;
  player.dCapGains = 4000;
  player.dGameGrossInc = 5500;
  const char* const texts[] = {
      "You've made 3 trades that lost money",
      "You've made 1 trades that made money",
      "Your capital gains from trading is $-120.5 this year",
      "Your capital gains is $4000 since you started trading",
      "You've received $0 dividend income since you started trading",
      "You've earned $5500 total income",
      "You are under high stress",
      "You have $10000 available to invest",
  };
  // The third argument is the number of years. With mostly losing trades, no gains this year and
  // ten years played, kind 6 reports high stress.
  for (int kind = 0; kind < kPersonalNewsKinds; ++kind) {
    EXPECT_EQ(PersonalNewsText(kind, player, 10), texts[kind]) << kind;
  }
  EXPECT_EQ(player.enStressLevel, kStressHigh);  // brought up to date by kind 6
  // A gain this year lifts the player out of the lowest confidence, so the stress is average. With
  // no losing trades and five years it becomes low.
  player.dYearCapGains = 100;
  EXPECT_EQ(PersonalNewsText(6, player, 1), "You are under average stress");
  player.iLosingTrades = 0;
  EXPECT_EQ(PersonalNewsText(6, player, 5), "You are under low stress");
  player.dAvailCash = 0;
  EXPECT_EQ(PersonalNewsText(7, player, 0), "You don't have any money available to invest");
}

TEST_F(NewsTest, RepeatedPersonalKindMovesOnAndLeavesTheCompaniesAlone) {
  AddCompany("Alpha Corp");
  Step(NewsClock(Personal<7>, 0));
  EXPECT_EQ(news.sText, "You have $10000 available to invest");
  EXPECT_EQ(news.iLastPersonalKind, 7);
  // A kind equal to the last one is replaced by the next, and after 7, the last kind, comes 0. The
  // replacement is what gets remembered, as iLastPersonalKind shows.
  Step(NewsClock(Personal<7>, 1));  // 7 again wraps to 0
  EXPECT_EQ(news.sText, "You've made 0 trades that lost money");
  EXPECT_EQ(news.iLastPersonalKind, 0);
  Step(NewsClock(Personal<6>));
  EXPECT_EQ(news.sText, "You are under average stress");
  EXPECT_EQ(news.iCompanyIndex, 0);
  EXPECT_EQ(news.iHistoryPos, 3);
}

// The drawn item is a personal one that needs no company, yet the step leaves the text and the
// history untouched.
TEST_F(NewsTest, NoCompaniesNoNews) {
  Step(NewsClock(Personal<7>));
  EXPECT_EQ(news.iHistoryPos, 0);
  EXPECT_TRUE(news.sText.empty());
}

TEST_F(NewsTest, HistoryStartsAtLineOneAndWraps) {
  news.sText = "first";
  news.AppendHistory();
  EXPECT_EQ(news.iHistoryPos, 1);
  EXPECT_EQ(news.History[1], "first");
  EXPECT_EQ(news.History[0], "-----");
  // Forty-eight more items bring the position from 1 to 49, the last line before the wrap.
  for (int i = 2; i <= 49; ++i) news.AppendHistory();
  EXPECT_EQ(news.iHistoryPos, 49);
  news.sText = "fiftieth";
  news.AppendHistory();
  EXPECT_EQ(news.iHistoryPos, 0);
  EXPECT_EQ(news.History[0], "fiftieth");

  // A position outside the list is brought back to 0 instead of being used as an index.
  news.iHistoryPos = 70;  // from a damaged saved game
  news.AppendHistory();
  EXPECT_EQ(news.iHistoryPos, 0);
}

// Reading starts at the current position and goes down, wrapping from 0 to 49. From 10 the order
// is 10 to 0, then 49 to 11. Each line holds its own index as text, so the result shows the order
// directly.
TEST_F(NewsTest, HistoryReadsNewestFirst) {
  for (int i = 0; i < 50; ++i) news.History[static_cast<std::size_t>(i)] = std::to_string(i);
  const struct {
    int position;
    std::vector<std::string> first3, last2;
  } cases[] = {
      {0, {"0", "49", "48"}, {"2", "1"}},
      {10, {"10", "9", "8"}, {"12", "11"}},
      {49, {"49", "48", "47"}, {"1", "0"}},
      // Positions from a damaged saved game count round the list.
      {52, {"2", "1", "0"}, {"4", "3"}},
      {-1, {"49", "48", "47"}, {"1", "0"}},
  };
  for (const auto& c : cases) {
    news.iHistoryPos = static_cast<std::int16_t>(c.position);
    const std::vector<std::string> out = news.HistoryNewestFirst();
    ASSERT_EQ(out.size(), 50u) << c.position;
    EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + 3), c.first3) << c.position;
    EXPECT_EQ(std::vector<std::string>(out.end() - 2, out.end()), c.last2) << c.position;
  }
  // An empty list has to give an empty result before any position is reduced by its length.
  news.History.clear();
  EXPECT_TRUE(news.HistoryNewestFirst().empty());
}

TEST_F(NewsTest, LongItemsAreCutToNinetyCharacters) {
  AddCompany(std::string(31, 'N'));
  news.Sentences[16] = std::string(100, 's');
  Step(NewsClock(CompanySentence<16>));
  // The name takes 31 characters and the space one, which leaves 58 of the hundred for the
  // sentence: 31 + 1 + 58 = 90. The history gets the text already cut.
  const std::string expected = std::string(31, 'N') + " " + std::string(58, 's');
  EXPECT_EQ(news.sText, expected);
  EXPECT_EQ(news.History[1], expected);
}

TEST_F(NewsTest, SaveAndLoadKeepBothListsButNotTheLastPersonalKind) {
  news.iCompanyIndex = 2;
  news.iLastPersonalKind = 5;
  news.sText = "latest";
  news.AppendHistory();
  news.Sentences[3] = "opens a factory";
  BinaryWriter out;
  SaveSaved(out, news);
  // Two positions of two bytes and a text field of 91 bytes make 95. Each list then adds a
  // two-byte count and 256 bytes per line, for 50 and 22 lines.
  EXPECT_EQ(out.Data().size(), 95u + 2 + 256 * 50 + 2 + 256 * 22);

  NewsC loaded;
  BinaryReader in(out.Data());
  LoadSaved(in, loaded);
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(loaded.iCompanyIndex, 2);
  EXPECT_EQ(loaded.iHistoryPos, 1);
  // The last personal kind is not in the record, so a loaded object has the value of a new one and
  // not the 5 set above.
  EXPECT_EQ(loaded.iLastPersonalKind, 0);
  EXPECT_EQ(loaded.sText, "latest");
  EXPECT_EQ(loaded.History[1], "latest");
  EXPECT_EQ(loaded.Sentences[3], "opens a factory");
  BinaryWriter again;
  SaveSaved(again, loaded);
  EXPECT_EQ(again.Data(), out.Data());
}

TEST_F(NewsTest, SentenceListLongerThanTheGamesIsRefused) {
  BinaryWriter out;
  SaveSaved(out, news);
  std::vector<std::uint8_t> bytes = out.Data();
  const std::size_t sentenceCount = 95 + 2 + 256 * 50;
  bytes[sentenceCount] = 23;
  // Room for a twenty-third sentence is added so that the load fails because of the count and not
  // because the data runs out. The list in memory keeps its 22 sentences.
  bytes.resize(bytes.size() + 256);
  NewsC loaded;
  BinaryReader in(bytes);
  LoadSaved(in, loaded);
  EXPECT_FALSE(in.Ok());
  EXPECT_EQ(loaded.Sentences.size(), 22u);
}

TEST_F(NewsTest, RecordPutsEachFieldAtItsOffset) {
  news.iCompanyIndex = 3;
  news.sText = "latest";
  news.AppendHistory();
  BinaryWriter out;
  SaveSaved(out, news);
  const std::vector<std::uint8_t>& bytes = out.Data();
  const std::size_t sentencesAt = 95 + 2 + 256 * kNewsHistoryLines;
  EXPECT_EQ(ReaderAt(bytes, 0).I16(), 3);
  EXPECT_EQ(ReaderAt(bytes, 2).I16(), 1);
  EXPECT_EQ(ReaderAt(bytes, 4).Text(kNewsTextCapacity), "latest");
  EXPECT_EQ(ReaderAt(bytes, 95).I16(), 50);
  EXPECT_EQ(ReaderAt(bytes, 97).Text(255), "-----");
  EXPECT_EQ(ReaderAt(bytes, 97 + 256).Text(255), "latest");
  EXPECT_EQ(ReaderAt(bytes, sentencesAt).I16(), 22);
  EXPECT_EQ(ReaderAt(bytes, sentencesAt + 2 + 256 * 21).Text(255), "loses major contract with west coast customer");
}

// A game without companies gives the tick no item, so neither the news bar nor the windows hear of
// it. Once a company exists, one tick sends the text and a single code.
TEST(NewsTickTest, ShowsTheItemAndTellsTheWindowsOnlyWithAnOpenGame) {
  RecordingHost host;
  GameContext context{host};
  GameState game(context);
  NewsTick(game, context);
  EXPECT_TRUE(host.newsBarTexts.empty());
  EXPECT_TRUE(host.codes.empty());

  game.Companies.push_back(std::make_unique<CompanyC>(context));
  // Sentence 20 is chosen through the clock; the text begins with the placeholder name because the
  // company was never named.
  host.now = NewsClock(CompanySentence<20>);
  NewsTick(game, context);
  ASSERT_EQ(host.newsBarTexts.size(), 1u);
  EXPECT_EQ(host.newsBar, "No name yet scores in lower half on customer satisfaction survey");
  EXPECT_EQ(host.codes, std::vector<int>{kNewsMovedCode});
}

}  // namespace
