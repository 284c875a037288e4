// Five years of a shipped market played headless, watched between the timers'
// events: the market's draws must reach every outcome they can give.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>

#include "game/game_session.h"
#include "game/new_game.h"
#include "market/market_activity.h"
#include "play_host.h"
#include "play_runner.h"

namespace {

const std::string kStandardMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/standard.cos";
// Five game years of day steps at 30 s each, and the game over after them.
constexpr std::int64_t kFiveYearsMs = 6LL * 270 * 30 * 1000;
constexpr int kVolumeDraws = 6;

// What the watcher remembers of a game between two events.
struct Snapshot {
  std::vector<std::int32_t> dayVolumes;
  std::vector<PriceBand> bands;
  // Volume and open interest of every series, one container after another:
  // each company's, then the index's.
  std::vector<std::pair<std::int32_t, std::int32_t>> series;
  std::int16_t lastPersonalKind = 0;
};

// A play host that looks at the game after every event of the timers. Only
// the ticker step moves a series or a stock's day volume, only the news step
// the last personal kind; the day step ends with a broadcast and the news
// step with the news bar, after which the watcher takes a new snapshot.
class WatchingHost : public PlayHost {
 public:
  using PlayHost::PlayHost;

  GameSession* session = nullptr;
  std::set<std::size_t> seriesTraded;  // positions in Snapshot::series
  std::set<int> volumeDraws;
  std::set<std::size_t> companiesPickedAtRandom;
  std::set<int> personalKinds;

  void BroadcastToWindows(int code) override {
    PlayHost::BroadcastToWindows(code);
    Take();
  }
  void SetNewsBar(const std::string& text) override {
    PlayHost::SetNewsBar(text);
    const std::int16_t kind = session->State().News->iLastPersonalKind;
    if (kind != last_.lastPersonalKind) personalKinds.insert(kind);
    Take();
  }
  void SetTickerBar(const std::string& text) override {
    PlayHost::SetTickerBar(text);
    const Snapshot now = Look();
    const bool random = session->State().Ticker->bRandomMode == 1;
    for (std::size_t c = 0; c < now.dayVolumes.size(); ++c) {
      const std::int32_t volume = now.dayVolumes[c] - last_.dayVolumes[c];
      if (volume <= 0) continue;
      for (int r = 0; r < kVolumeDraws; ++r) {
        if (TickerVolume(last_.bands[c], r) == volume) volumeDraws.insert(r);
      }
      if (random) companiesPickedAtRandom.insert(c);
    }
    for (std::size_t s = 0; s < now.series.size(); ++s) {
      if (now.series[s] != last_.series[s]) seriesTraded.insert(s);
    }
    last_ = now;
  }

  void Take() {
    if (session != nullptr && session->GameIsOpen()) last_ = Look();
  }

 private:
  Snapshot Look() const {
    const GameState& state = session->State();
    Snapshot s;
    const auto addSeries = [&](const OptnSeriesCntrC& container) {
      for (int n = 1; n <= 8; ++n) {
        const OptSeriesC& series = container.At(n);
        s.series.emplace_back(series.liVolume, series.liOpenInterest);
      }
    };
    for (const auto& company : state.Companies) {
      s.dayVolumes.push_back(company->Stock.DailyRecords[0].liVolume);
      s.bands.push_back(BandOf(EffectiveBalance(company->NewsBalance(), session->context.MarketMood)));
      addSeries(company->EquityOptions);
    }
    addSeries(*state.IndexOptions);
    s.lastPersonalKind = state.News->iLastPersonalKind;
    return s;
  }

  Snapshot last_;
};

TEST(PlayedMarketTest, FiveYearsOfTheStandardMarketReachEveryOutcomeOfTheDraws) {
  std::ostringstream out;
  WatchingHost host(out, ClockTime{9, 30, 0, 0});
  GameSession session(host);
  host.session = &session;
  ASSERT_TRUE(NewGame(session, kStandardMarket));
  session.State().Timer->enTickerSpeed = kTickerFast;

  const GameState& state = session.State();
  std::set<std::size_t> seriesInUse, tradingCompanies;
  for (std::size_t c = 0; c <= state.Companies.size(); ++c) {
    const bool isIndex = c == state.Companies.size();
    if (!isIndex && state.Companies[c]->ffTradesStock && !state.Companies[c]->ffIsDefunct)
      tradingCompanies.insert(c);
    if (!isIndex && !state.Companies[c]->ffTradesStockOptions) continue;
    for (std::size_t n = 0; n < 8; ++n) seriesInUse.insert(c * 8 + n);
  }
  host.Take();
  PlayGame(session, host, kFiveYearsMs, out);

  std::set<std::size_t> untraded;
  for (std::size_t s : seriesInUse) {
    if (host.seriesTraded.count(s) == 0) untraded.insert(s);
  }
  EXPECT_TRUE(untraded.empty()) << untraded.size() << " series never traded, first: container "
                                << *untraded.begin() / 8 << " series " << *untraded.begin() % 8 + 1;
  EXPECT_EQ(host.volumeDraws, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(host.companiesPickedAtRandom, tradingCompanies);
  EXPECT_EQ(host.personalKinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
