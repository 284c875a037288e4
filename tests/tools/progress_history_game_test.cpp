// A five-year game on the standard market, played headless a year at a time
// and saved and reopened between the years: its history of the player's
// progress runs unbroken from the game's first day to its end.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "game/game_session.h"
#include "game/new_game.h"
#include "game/progress_history.h"
#include "game/saved_game.h"
#include "game/summary.h"
#include "play/play_host.h"
#include "play/play_runner.h"
#include "play/scripted_player.h"
#include "support/scratch_folder.h"

namespace {

// A little more virtual time than a game year takes at 30 s a day; the
// players run to a point of the virtual clock, which goes on across games.
constexpr std::int64_t kYearMs = 270LL * 30 * 1000;

// Every trading day from the first row to the last has its row, and no day
// has two.
void ExpectUnbroken(const std::vector<ProgressDay>& days, const TimerC& timer) {
  for (std::size_t i = 1; i < days.size(); ++i) {
    ASSERT_TRUE(days[i].date.IsLaterThan(days[i - 1].date)) << days[i].date.sText;
    DateC between = days[i - 1].date;
    for (between.NextDay(); days[i].date.IsLaterThan(between); between.NextDay())
      ASSERT_FALSE(timer.IsTradingDay(between)) << "no row for " << between.RefreshText();
  }
}

TEST(ProgressHistoryGameTest, SavedAndReopenedEachYearItKeepsOneHistoryToTheGamesEnd) {
  ScratchFolder folder("progress-game");
  const std::string path = folder.PathOf("game.gam");
  std::ostringstream out;
  PlayHost host(out, ClockTime{9, 30, 0, 0});
  auto session = std::make_unique<GameSession>(host);
  ASSERT_TRUE(NewGame(*session, std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/standard.cos"));
  const DateC firstDay = session->State().Timer->Today;
  const MonthEndHook trade = [](GameSession& s) { TopUpTradeRecords(s.State(), 200); };
  trade(*session);

  std::vector<ProgressDay> atGameOver;
  std::optional<TimerC> timerAtGameOver;
  host.onGameOver = [&] {
    atGameOver = session->State().History->Days;
    timerAtGameOver.emplace(*session->State().Timer);
  };
  int reopenings = 0;
  for (int year = 0; year < 6 && atGameOver.empty(); ++year) {
    PlayGame(*session, host, (year + 1) * kYearMs, out, trade);
    if (!session->GameIsOpen()) break;
    const std::vector<ProgressDay> saved = session->State().History->Days;
    std::string error;
    ASSERT_TRUE(SaveGame(*session, path, error)) << error;

    session = std::make_unique<GameSession>(host);
    ASSERT_TRUE(LoadGame(*session, path, error)) << error;
    ++reopenings;
    const GameState& state = session->State();
    EXPECT_EQ(state.History->Days, saved);
    EXPECT_EQ(state.History->Days.back().netWorth, SummaryNetWorth(GatherSummaryFigures(state)));
    EXPECT_TRUE(state.History->Days.back().date.SameDay(state.Timer->Today));
  }
  EXPECT_GE(reopenings, 4);
  ASSERT_FALSE(atGameOver.empty()) << "the game did not end";
  EXPECT_TRUE(atGameOver.front().date.SameDay(firstDay));
  ExpectUnbroken(atGameOver, *timerAtGameOver);
  // Five years of trading days, give or take the holidays.
  EXPECT_GT(atGameOver.size(), 5u * 240);
}

}  // namespace
