// The history of the player's progress: its rows, its file beside the game
// file, what a damaged or later file gives, and the returns it comes to.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/binary_io.h"
#include "core/file_io.h"
#include "game/game_over.h"
#include "game/game_session.h"
#include "game/progress_history_file.h"
#include "game/progress_recording.h"
#include "game/progress_returns.h"
#include "game/saved_game.h"
#include "support/recording_host.h"
#include "support/scratch_folder.h"

namespace {

// Builds a row in which only the date, net worth, cash and index level vary. The other figures are
// fixed and differ from one another, so two fields swapped in writing or reading would show. The
// weekday is Monday whatever the date.
ProgressDay Day(int day, int month, int year, double netWorth, double index = 100) {
  ProgressDay row;
  row.date = DateC(day, month, year, DateC::kMonday);
  row.netWorth = netWorth;
  row.cash = netWorth - 10;
  row.stockValue = 10.5;
  row.optionValue = 0.25;
  row.loans = 3;
  row.capitalGains = -7;
  row.indexLevel = index;
  row.stockAverage = 21.35;
  return row;
}

// Puts the rows in as they come, without Record, so a test can set up a history in one step and is
// itself responsible for the order of the days.
ProgressHistoryC HistoryOf(std::vector<ProgressDay> days) {
  ProgressHistoryC history;
  history.Days = std::move(days);
  return history;
}

TEST(ProgressHistoryTest, ADayIsRecordedOnceAndLaterDaysCanBeDropped) {
  ProgressHistoryC history;
  history.Record(Day(2, 3, 1, 1000));
  history.Record(Day(3, 3, 1, 1100));
  history.Record(Day(3, 3, 1, 1200));  // the same day again replaces its row
  history.Record(Day(4, 3, 1, 1300));
  ASSERT_EQ(history.Days.size(), 3u);
  EXPECT_EQ(history.Days[1].netWorth, 1200);
  // The day given is itself kept: the rows of 2 and 3 March stay and that of 4 March goes.
  history.DropDaysAfter(DateC(3, 3, 1, DateC::kMonday));
  EXPECT_EQ(history.Days.size(), 2u);
  EXPECT_EQ(history.Days.back().netWorth, 1200);
}

TEST(ProgressHistoryTest, TheHistoryFileSitsBesideTheGameFile) {
  EXPECT_EQ(HistoryPathFor("/games/mine.gam"), "/games/mine.history");
  EXPECT_EQ(HistoryPathFor("/games/mine.save"), "/games/mine.save.history");
  // A name that is nothing but the ending still has it replaced. std::filesystem sees ".gam" as a
  // name without an extension, so its replace_extension would give ".gam.history" here.
  EXPECT_EQ(HistoryPathFor("/games/.gam"), "/games/.history");
  EXPECT_EQ(HistoryPathFor("mine"), "mine.history");
}

TEST(ProgressHistoryTest, TheFileGivesBackEveryFigureOfEveryRow) {
  // A tiny negative figure, a fraction and a very large one: rounding to a few decimals or to a
  // float would lose at least one of them.
  const ProgressHistoryC history = HistoryOf({Day(2, 3, 1, 1000.125), Day(3, 3, 1, -1e-7), Day(1, 4, 2, 1e12)});
  ProgressHistoryC read;
  ASSERT_TRUE(ParseHistory(HistoryBytes(history), read));
  EXPECT_EQ(read.Days, history.Days);
  // The layout below has no room for the date's text, so reading must build it again from the
  // year, month, day and weekday.
  EXPECT_EQ(read.Days[2].date.sText, DateC(1, 4, 2, DateC::kMonday).sText);
}

// The file's layout: a 16-byte mark, a version byte, the count, then per row
// year, month, day, weekday and eight figures.
constexpr std::size_t kCountAt = 17;
// The count takes four bytes, so the first row starts at 17 + 4 = 21.
constexpr std::size_t kFirstRowAt = kCountAt + 4;
// Six bytes of date and eight doubles of eight bytes: 6 + 64 = 70. Within a row the month is at 2,
// the day at 3, the weekday at 5 and the figures start at 6.
constexpr std::size_t kRowSize = 70;

// One way to spoil a good file. The damage is a plain function pointer, so the lambdas given for
// it cannot capture anything.
struct DamageCase {
  const char* name;
  void (*damage)(std::vector<std::uint8_t>& bytes);
};

class DamagedHistoryTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedHistoryTest, IsNotReadAtAll) {
  std::vector<std::uint8_t> bytes =
      HistoryBytes(HistoryOf({Day(2, 3, 1, 1000), Day(3, 3, 1, 1100), Day(4, 3, 1, 1200)}));
  GetParam().damage(bytes);
  // The target starts with a row of its own, so a parser that cleared or filled it before finding
  // the damage would be caught.
  ProgressHistoryC read = HistoryOf({Day(1, 1, 1, 5)});
  EXPECT_FALSE(ParseHistory(bytes, read));
  EXPECT_EQ(read.Days.size(), 1u);  // left as it was
}

// Writes the double's bits over eight bytes, lowest byte first. The caller must see to it that at
// + 8 lies within the bytes, since nothing is checked here.
void PutF64(std::vector<std::uint8_t>& bytes, std::size_t at, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// Each case spoils one thing in a good file of three rows. The count is stored lowest byte first,
// so 0xFF in its fourth byte sets the sign and makes it negative. The days fall out of order when
// the second row's day 3 becomes 1, before the first row's 2 March.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedHistoryTest,
    ::testing::Values(DamageCase{"ForeignMark", [](auto& b) { b[1] = 'X'; }},
                      DamageCase{"OtherVersion", [](auto& b) { b[kCountAt - 1] = 2; }},
                      DamageCase{"Empty", [](auto& b) { b.clear(); }},
                      DamageCase{"CutShort", [](auto& b) { b.pop_back(); }},
                      DamageCase{"ByteAfterTheRows", [](auto& b) { b.push_back(0); }},
                      DamageCase{"NegativeCount", [](auto& b) { b[kCountAt + 3] = 0xFF; }},
                      DamageCase{"MonthThirteen", [](auto& b) { b[kFirstRowAt + 2] = 13; }},
                      DamageCase{"FebruaryThirtieth",
                                 [](auto& b) {
                                   // Month 2 and day 30 are each in range by themselves; only a
                                   // check of the day against its month refuses them.
                                   b[kFirstRowAt + 2] = 2;
                                   b[kFirstRowAt + 3] = 30;
                                 }},
                      DamageCase{"NoWeekday", [](auto& b) { b[kFirstRowAt + 5] = 0; }},
                      DamageCase{"DaysOutOfOrder", [](auto& b) { b[kFirstRowAt + kRowSize + 3] = 1; }},
                      DamageCase{"FigureNotANumber",
                                 [](auto& b) { PutF64(b, kFirstRowAt + 6, std::numeric_limits<double>::quiet_NaN()); }},
                      DamageCase{
                          "FigureInfinite",
                          [](auto& b) { PutF64(b, kFirstRowAt + 6 + 8, std::numeric_limits<double>::infinity()); }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// A saved game of one company, with its history, in a scratch folder.
class HistoryBesideGameTest : public ::testing::Test {
 protected:
  HistoryBesideGameTest() : folder("history-beside"), path(folder.PathOf("game.gam")) {
    GameState& state = session.State();
    // A game without companies or trades does not count as open after loading, so one company is
    // needed for the GameIsOpen check.
    state.Companies.push_back(std::make_unique<CompanyC>(session.context));
    // With no positions and no loans the net worth is the cash, so the row for this day must show
    // 25000 and an index level of 104.5.
    state.Timer->Today = DateC(10, 3, 2, DateC::kWednesday);
    state.PersonalInfo->dAvailCash = 25000;
    state.IndexStats->DailyLevels[0] = 104.5;
  }

  // Loads into the same session, so what a test checks afterwards has been through the disk. A
  // failure is reported with EXPECT because ASSERT cannot be used in a method that returns a
  // value.
  std::string Reopen() {
    std::string error;
    EXPECT_TRUE(LoadGame(session, path, error)) << error;
    return error;
  }

  // The members are built in this order: the session needs the host, and the path is asked of the
  // folder.
  RecordingHost host;
  GameSession session{host};
  ScratchFolder folder;
  std::string path;
};

TEST_F(HistoryBesideGameTest, SaveWritesBothFilesAndOpenReadsTheHistoryBack) {
  *session.State().History = HistoryOf({Day(8, 3, 2, 24000, 100), Day(9, 3, 2, 24500, 102)});
  // Adds 10 March as the third row, after the two set by hand.
  RecordProgress(session.State());
  // A copy, because loading replaces the rows held by the session.
  const std::vector<ProgressDay> saved = session.State().History->Days;
  std::string error;
  ASSERT_TRUE(SaveGame(session, path, error)) << error;
  std::vector<std::uint8_t> gameBytes, expected;
  ASSERT_TRUE(ReadWholeFile(path, gameBytes, error));
  ASSERT_TRUE(SavedGameBytes(session.State(), host, expected, error));
  EXPECT_EQ(gameBytes, expected);  // the game file is the game alone

  Reopen();
  EXPECT_EQ(session.State().History->Days, saved);
  EXPECT_EQ(session.State().History->Days.back().netWorth, 25000);
  EXPECT_EQ(session.State().History->Days.back().indexLevel, 104.5);
}

// The game opens in both cases, for its history is no condition of loading it. Each pass saves
// first, so there is a history file to remove or overwrite.
TEST_F(HistoryBesideGameTest, AMissingOrDamagedHistoryStartsANewOneOnTheGamesDay) {
  for (const bool damaged : {false, true}) {
    std::string error;
    ASSERT_TRUE(SaveGame(session, path, error)) << error;
    if (damaged) {
      // Three bytes cannot even hold the 16-byte mark.
      ASSERT_TRUE(WriteFileAtomically(HistoryPathFor(path), {1, 2, 3}, error));
    } else {
      std::filesystem::remove(HistoryPathFor(path));
    }
    Reopen();
    ASSERT_TRUE(session.GameIsOpen());
    ASSERT_EQ(session.State().History->Days.size(), 1u) << damaged;
    EXPECT_TRUE(session.State().History->Days[0].date.SameDay(DateC(10, 3, 2, DateC::kWednesday)));
    EXPECT_EQ(session.State().History->Days[0].netWorth, 25000);
  }
}

TEST_F(HistoryBesideGameTest, RowsAfterTheGamesDayComeFromALaterCopyAndAreDropped) {
  std::string error;
  ASSERT_TRUE(SaveGame(session, path, error)) << error;
  // Replaces the history just saved with one that runs on past the game's 10 March. The rows of 11
  // March and 1 April must go, and the 2 recorded for 10 March must give way to the game's 25000.
  ASSERT_TRUE(WriteHistoryBeside(
      path, HistoryOf({Day(9, 3, 2, 1), Day(10, 3, 2, 2), Day(11, 3, 2, 3), Day(1, 4, 2, 4)}), error));
  Reopen();
  const auto& days = session.State().History->Days;
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[0].netWorth, 1);
  EXPECT_EQ(days[1].netWorth, 25000);  // today's row is the game's own
}

TEST_F(HistoryBesideGameTest, AHistoryThatCannotBeWrittenFailsTheSaveButKeepsTheGame) {
  // A folder under that name stops the write even where the tests run with full rights to every
  // file.
  std::filesystem::create_directory(HistoryPathFor(path));  // a folder in its place
  std::string error;
  EXPECT_FALSE(SaveGame(session, path, error));
  EXPECT_NE(error.find("its history was not"), std::string::npos) << error;
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(ProgressReturnsTest, ReturnsOverTheGameAndTheBestAndWorstMonth) {
  // March ends at 1100 (+10 %), April at 990 (-10 %), May at 1188 (+20 %).
  const std::vector<ProgressDay> days = {Day(2, 3, 1, 1000, 100), Day(31, 3, 1, 1100, 101), Day(1, 4, 1, 1050, 99),
                                         Day(30, 4, 1, 990, 103), Day(3, 5, 1, 1188, 110)};
  // The player goes from 1000 to 1188, which is 18.8 %, and the index from 100 to 110. A month is
  // measured from the last row of the month before, so April is 990 against 1100 and its row of
  // 1050 plays no part.
  const ProgressReturns returns = ReturnsOf(days);
  EXPECT_NEAR(*returns.player, 18.8, 1e-9);
  EXPECT_NEAR(*returns.index, 10, 1e-9);
  ASSERT_TRUE(returns.bestMonth && returns.worstMonth);
  EXPECT_EQ(returns.bestMonth->bMonth, 5);
  EXPECT_NEAR(returns.bestMonth->percent, 20, 1e-9);
  EXPECT_EQ(returns.worstMonth->bMonth, 4);
  EXPECT_NEAR(returns.worstMonth->percent, -10, 1e-9);
  EXPECT_EQ(MonthText(returns.worstMonth->iYear, returns.worstMonth->bMonth), "Apr 1");
}

TEST(ProgressReturnsTest, AStartWithNothingOrADebtHasNoReturn) {
  EXPECT_FALSE(ReturnsOf({}).player);
  // Dividing the gain of 1000 by the start of -500 would give -200 % for a player who did well, so
  // no return is given at all.
  const ProgressReturns fromDebt = ReturnsOf({Day(2, 3, 1, -500), Day(3, 3, 1, 500)});
  EXPECT_FALSE(fromDebt.player);
  EXPECT_FALSE(fromDebt.bestMonth);
  // The index stood at 100 on both days. Its return of 0 is still a return, and this asks only
  // whether there is one.
  EXPECT_TRUE(fromDebt.index);
  EXPECT_EQ(PercentText(fromDebt.player), "n/a");
}

TEST(ProgressReturnsTest, PercentTexts) {
  EXPECT_EQ(PercentText(12.3456), "+12.35 %");
  EXPECT_EQ(PercentText(-0.5), "-0.5 %");
  // What rounds to nothing at two decimals loses its minus sign too.
  EXPECT_EQ(PercentText(-0.001), "0 %");
  EXPECT_EQ(PercentText(200), "+200 %");
}

TEST(GameResultTest, GameOverTellsThePlayersReturnAgainstTheIndexs) {
  RecordingHost host;
  GameSession session(host);
  GameState& state = session.State();
  state.Companies.push_back(std::make_unique<CompanyC>(session.context));
  state.Timer->Today = DateC(1, 1, 5, DateC::kMonday);
  state.Timer->iYearsPlayed = 5;
  state.PersonalInfo->dAvailCash = 12000;
  state.IndexStats->DailyLevels[0] = 125;
  *state.History = HistoryOf({Day(2, 1, 0, 10000, 100), Day(31, 12, 4, 11000, 124)});
  // The result is worked from the game's present figures and not from the last row: 12000 against
  // 10000 is +20 %, and 125 against 100 is +25 %. The row of 11000 and 124 would have given +10 %
  // and +24 %.
  ASSERT_TRUE(GameOverCheck(session));
  ASSERT_EQ(host.gameResults.size(), 1u);
  EXPECT_EQ(host.gameResults[0],
            "Your net worth went from $ 10000 to $ 12000 over the game.\n"
            "Your return: +20 %\nThe composite index's return: +25 %\nThe market beat you.");
}

}  // namespace
