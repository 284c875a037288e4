// Awkward and hostile saved games played on from where they were saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/binary_io.h"
#include "core/saved_io.h"
#include "game/game_session.h"
#include "game/notification_codes.h"
#include "game/saved_game.h"
#include "play/play_checks.h"
#include "play/play_host.h"
#include "play/play_runner.h"
#include "support/scratch_folder.h"
#include "trading/trade_record.h"

namespace {

const std::string kSavedGames = std::string(TAVIRO_SAVED_GAMES_DIR) + "/";

// A record as the saved game holds it.
std::vector<std::uint8_t> SavedBytes(const TradeRecordC& record) {
  BinaryWriter out;
  SaveSaved(out, record);
  return out.TakeData();
}

// A play host that keeps the trading commentary and looks at the game after
// every trading day.
class CaseHost : public PlayHost {
 public:
  using PlayHost::PlayHost;

  GameSession* session = nullptr;
  std::vector<std::string> commentary;
  std::vector<std::string> problems;

  void AddCommentary(const std::string& text) override { commentary.push_back(text); }
  void BroadcastToWindows(int code) override {
    PlayHost::BroadcastToWindows(code);
    if (code != kDayDoneCode || session == nullptr || !session->GameIsOpen()) return;
    for (const std::string& p : PlayProblems(session->State(), PlayMoment::AfterDayTick))
      problems.push_back(session->State().Timer->Today.sText + ": " + p);
  }
};

class SavedGameCase : public ::testing::Test {
 protected:
  void Load(const std::string& name, ClockTime clock) {
    host = std::make_unique<CaseHost>(out, clock);
    session = std::make_unique<GameSession>(*host);
    std::string error;
    ASSERT_TRUE(LoadGame(*session, kSavedGames + name, error)) << error;
    host->session = session.get();
    before = *session->State().PersonalInfo;
  }
  void Play(std::int64_t ms) { outcome = PlayGame(*session, *host, ms, out); }
  std::size_t LinesStartingWith(const std::string& start) const {
    return static_cast<std::size_t>(
        std::ranges::count_if(host->commentary, [&](const std::string& line) { return line.starts_with(start); }));
  }

  std::ostringstream out;
  std::unique_ptr<CaseHost> host;
  std::unique_ptr<GameSession> session;
  PersonalInfoC before;
  PlayOutcome outcome;
};

// The cover of a cash shortfall reaches positions whose sale would be 0
// shares: they keep what they were, their sale orders with them, and no
// trade is booked or counted for them.
TEST_F(SavedGameCase, ShortfallCoverSellsNoPositionForNothing) {
  Load("shortfall-zero-share-sales.gam", ClockTime{9, 30, 0, 0});
  std::vector<std::pair<const TradeRecordC*, TradeRecordC>> untouched;
  for (const auto& r : session->State().TradeRecords) {
    if (r->sSymbol.find("ZEL") != std::string::npos || r->sSymbol.find("MOL") != std::string::npos)
      untouched.emplace_back(r.get(), *r);
  }
  ASSERT_FALSE(untouched.empty());
  Play(2 * 30 * 1000);
  EXPECT_EQ(outcome.daySteps, 2);
  EXPECT_EQ(LinesStartingWith("Sold 1 "), 1u);  // the cover still sells what it needs
  EXPECT_EQ(LinesStartingWith("Sold 0 "), 0u);
  EXPECT_EQ(session->State().PersonalInfo->iBreakEvenTrades, before.iBreakEvenTrades);
  for (const auto& [record, was] : untouched) {
    EXPECT_EQ(SavedBytes(*record), SavedBytes(was)) << record->sSymbol;
  }
  EXPECT_TRUE(host->problems.empty()) << host->problems.size() << " problems, first: " << host->problems.front();
}

// A hostile file, with a delivery of shares near the 32-bit limit among its
// records, plays its hour on and is saved again.
TEST_F(SavedGameCase, HostileDeliveryPlaysOnAndSaves) {
  Load("hostile-deliver-shares.gam", ClockTime{10, 0, 0, 0});
  Play(4000 * 1000);
  EXPECT_FALSE(outcome.gameEnded);
  EXPECT_GE(outcome.daySteps, 1);
  ScratchFolder folder("hostile_delivery");
  std::string error;
  EXPECT_TRUE(SaveGame(*session, folder.PathOf("again.gam"), error)) << error;
}

}  // namespace
