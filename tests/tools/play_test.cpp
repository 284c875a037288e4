/*
 * Plays whole games on the shipped standard market without a window and checks how they run, how
 * they end and which files they leave. The first tests drive PlayGame directly through a PlayHost,
 * whose time is a start clock plus elapsed milliseconds, so a run takes virtual time and can be
 * repeated exactly. The command tests go through RunPlay with argument lists and look at its exit
 * code, its printed text and the saved game. Price faults are gathered as strings during a run,
 * and the tests assert on the list afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "core/file_io.h"
#include "files/new_command.h"
#include "game/game_session.h"
#include "game/new_game.h"
#include "game/saved_game.h"
#include "headless/quiet_host.h"
#include "market/company_file.h"
#include "play/play_command.h"
#include "play/play_host.h"
#include "play/play_runner.h"
#include "support/scratch_folder.h"

namespace {

const std::string kStandardMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/standard.cos";
// More than five game years of day steps at 30 s each.
constexpr std::int64_t kSixYearsMs = 6LL * 270 * 30 * 1000;

// Eighths are exact in binary, so comparing doubles with == is sound here: 12.125 * 8 is 97 and
// passes, while 12.1 * 8 is about 96.8, floors to 96 and fails.
bool IsEighth(double price) { return std::floor(price * 8) == price * 8; }

// Every daily record of every stock: low <= close <= high, prices in eighths.
void ExpectSoundPrices(const GameState& state, std::vector<std::string>& faults) {
  for (const auto& company : state.Companies) {
    const StockC& stock = company->Stock;
    if (!IsEighth(stock.dLastTrade)) faults.push_back(company->sName + " last trade");
    for (std::size_t day = 0; day < stock.DailyRecords.size(); ++day) {
      const TradeStatsC& r = stock.DailyRecords[day];
      const std::string where = company->sName + " day " + std::to_string(day + 1);
      // The condition is negated as a whole so that a NaN price also counts as a fault, since
      // every comparison with NaN is false.
      if (!(r.dLow <= r.dClose && r.dClose <= r.dHigh)) faults.push_back(where + " order");
      if (!IsEighth(r.dLow) || !IsEighth(r.dClose) || !IsEighth(r.dHigh)) faults.push_back(where + " eighths");
    }
  }
}

// Plays one game from the start clock and returns everything printed, which lets a caller compare
// two runs as text. Faults are appended to the caller's list, so several runs can share one list.
std::string PlayFiveYears(const ClockTime& start, std::vector<std::string>& faults, PlayOutcome& outcome) {
  std::ostringstream out;
  PlayHost host(out, start);
  GameSession session(host);
  EXPECT_TRUE(NewGame(session, kStandardMarket));
  session.State().Timer->enTickerSpeed = kTickerFast;
  // Prices are checked at the moment of game over, because the game may no longer be open when
  // PlayGame returns. The check after PlayGame covers a game that is still open then.
  host.onGameOver = [&] { ExpectSoundPrices(session.State(), faults); };
  // The limit is 48,600,000 ms, room for 1,620 day steps, so a game that ends after five years
  // stops well before it.
  outcome = PlayGame(session, host, kSixYearsMs, out);
  if (session.GameIsOpen()) ExpectSoundPrices(session.State(), faults);
  return out.str();
}

TEST(PlayTest, FiveYearsOfTheShippedMarketEndInGameOverWithSoundPrices) {
  std::vector<std::string> faults;
  PlayOutcome outcome;
  const std::string output = PlayFiveYears(ClockTime{10, 0, 0, 0}, faults, outcome);
  EXPECT_TRUE(outcome.gameEnded);
  EXPECT_GT(outcome.daySteps, 5 * 240);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
  EXPECT_NE(output.find("message [Game Over!]: You've been trading for more than 5 years."), std::string::npos);
}

TEST(PlayTest, SameStartClockSameGameOtherClockOtherGame) {
  std::vector<std::string> faults;
  PlayOutcome outcome;
  // Starting 30 s before midnight makes the virtual clock wrap early in the run, so the repeat
  // also covers the wrap. The third run starts one hundredth of a second later, and that alone
  // must change the output.
  const std::string first = PlayFiveYears(ClockTime{23, 59, 30, 0}, faults, outcome);
  EXPECT_EQ(PlayFiveYears(ClockTime{23, 59, 30, 0}, faults, outcome), first);
  EXPECT_NE(PlayFiveYears(ClockTime{23, 59, 30, 1}, faults, outcome), first);
  EXPECT_TRUE(faults.empty());
}

TEST(PlayTest, VirtualClockRunsOnFromTheStartAndWrapsAtMidnight) {
  std::ostringstream out;
  PlayHost host(out, ClockTime{23, 59, 59, 50});
  // The argument is the total since the start, not an increment: 59.50 s plus 490 ms reads 59.99,
  // and plus 500 ms reaches midnight exactly. Adding the two calls together would give 0.49 s
  // instead.
  host.SetElapsedMs(490);
  EXPECT_EQ(host.TimeOfDay().hundredths, 99);
  host.SetElapsedMs(500);
  const ClockTime t = host.TimeOfDay();
  EXPECT_EQ(t.hours, 0);
  EXPECT_EQ(t.seconds, 0);
  EXPECT_EQ(t.hundredths, 0);
}

// A file in a fresh folder of its own, removed with the fixture.
class PlayCommandTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return folder_.PathOf(name); }
  int Play(const SubcommandArgs& args) { return RunPlay(args, out, err); }

  // Both streams collect the text of every Play call in a test, so a test that searches a second
  // run's output has to clear out first.
  std::ostringstream out, err;

 private:
  ScratchFolder folder_{"taviro-play"};
};

// Bad arguments must give 2 and a file that cannot be read 1. The argument cases in turn lack a
// game to start from, give a clock without seconds, a negative duration, no output file, and both
// a saved game and a company file.
TEST_F(PlayCommandTest, RefusesBadArgumentsAndAMissingFile) {
  const std::string game = File("out.gam");
  EXPECT_EQ(Play({"--clock", "10:00:00.00", "--seconds", "5", "--out", game}), 2);
  EXPECT_EQ(Play({"--company-file", kStandardMarket, "--clock", "10:00", "--seconds", "5", "--out", game}), 2);
  EXPECT_EQ(Play({"--company-file", kStandardMarket, "--clock", "10:00:00.00", "--seconds", "-1", "--out", game}), 2);
  EXPECT_EQ(Play({"--company-file", kStandardMarket, "--clock", "10:00:00.00", "--seconds", "5"}), 2);
  EXPECT_EQ(
      Play({"a.gam", "--company-file", kStandardMarket, "--clock", "10:00:00.00", "--seconds", "5", "--out", game}), 2);
  EXPECT_EQ(Play({"--company-file", "/nonexistent.cos", "--clock", "10:00:00.00", "--seconds", "5", "--out", game}), 1);
  EXPECT_NE(out.str().find("error: "), std::string::npos);
  EXPECT_EQ(Play({File("missing.gam"), "--clock", "10:00:00.00", "--seconds", "5", "--out", game}), 1);
  // Neither kind of failure may leave an output file behind.
  EXPECT_FALSE(std::filesystem::exists(game));
}

TEST_F(PlayCommandTest, PrintsOneLinePerGameDayAndWritesTheGame) {
  const std::string game = File("first.gam");
  ASSERT_EQ(Play({"--company-file", kStandardMarket, "--clock", "10:00:00.00", "--seconds", "95", "--out", game}), 0)
      << err.str();
  // A new game's clock last began a day at midnight, so the first tick, at
  // 5 s, begins one; the next ones begin at 35, 65 and 95 s.
  EXPECT_EQ(out.str().substr(0, 6), "start ");
  // The leading line break ties the date to the start of a day's line, so the same date elsewhere
  // in a line does not match.
  EXPECT_NE(out.str().find("\nThu  Mar 19, 006  index"), std::string::npos);
  EXPECT_NE(out.str().find("end of time after 4 game days"), std::string::npos);

  // The written game goes on from where the run stopped.
  QuietHost quiet;
  GameSession session(quiet);
  std::string error;
  ASSERT_TRUE(LoadGame(session, game, error)) << error;
  EXPECT_EQ(session.State().Timer->Today.sText, "Thu  Mar 19, 006");
  // The history beside it: the game's first day and the four played.
  EXPECT_EQ(session.State().History->Days.size(), 5u);
  // The first run already printed this date, so without clearing the stream the search for the new
  // start line could match old text.
  out.str("");
  // 10:01:35 is the first run's start plus its 95 s, so the clock goes on where the saved game
  // stopped. The next day is due 30 s later and the one after at 60 s, so 35 s hold exactly one
  // day and the history grows from 5 rows to 6.
  ASSERT_EQ(Play({game, "--clock", "10:01:35.00", "--seconds", "35", "--out", File("second.gam")}), 0) << err.str();
  EXPECT_NE(out.str().find("start Thu  Mar 19, 006"), std::string::npos);
  EXPECT_NE(out.str().find("\nFri  Mar 20, 006  index"), std::string::npos);
  ASSERT_TRUE(LoadGame(session, File("second.gam"), error)) << error;
  EXPECT_EQ(session.State().History->Days.size(), 6u);
}

// `play --company-file` starts its game as File > New and `new` do, so from
// the same clock the two begin the same game.
TEST_F(PlayCommandTest, StartsFromACompanyFileAsNewDoes) {
  const std::string played = File("played.gam");
  const std::string made = File("made.gam");
  for (const char* clock : {"10:00:00.00", "10:00:00.01", "10:00:00.02", "09:30:00.00", "23:59:59.99"}) {
    // With zero seconds no day is played, so the file written holds the game as it began and can
    // be compared byte for byte with the one from RunNew.
    ASSERT_EQ(Play({"--company-file", kStandardMarket, "--clock", clock, "--seconds", "0", "--out", played}), 0)
        << err.str();
    ASSERT_EQ(RunNew({kStandardMarket, "--clock", clock, "--out", made}, out, err), 0) << err.str();
    std::vector<std::uint8_t> a, b;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(played, a, error)) << error;
    ASSERT_TRUE(ReadWholeFile(made, b, error)) << error;
    EXPECT_EQ(a, b) << clock;
  }
}

TEST_F(PlayCommandTest, GameOverWritesTheGameAsTheCheckFoundIt) {
  const std::string game = File("ended.gam");
  ASSERT_EQ(Play({"--company-file", kStandardMarket, "--clock", "10:00:00.00", "--seconds",
                  std::to_string(kSixYearsMs / 1000), "--out", game}),
            0)
      << err.str();
  EXPECT_NE(out.str().find("game over after"), std::string::npos);
  QuietHost quiet;
  GameSession session(quiet);
  std::string error;
  ASSERT_TRUE(LoadGame(session, game, error)) << error;
  // A game that has ended must still be saved as an open game, standing on the first day of
  // January after five years played.
  ASSERT_TRUE(session.GameIsOpen());
  EXPECT_EQ(session.State().Timer->iYearsPlayed, 5);
  EXPECT_EQ(session.State().Timer->Today.iDay, 1);
  EXPECT_EQ(session.State().Timer->Today.bMonth, 1);
  // Its history runs from the game's first day to the game-over day.
  EXPECT_GT(session.State().History->Days.size(), 5u * 240);
}

}  // namespace
