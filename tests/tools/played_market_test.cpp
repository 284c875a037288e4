// Five years of a shipped market played headless, watched between the timers'
// events: the market's draws must reach every outcome they can give.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>

#include "core/rounding.h"
#include "game/game_session.h"
#include "game/new_game.h"
#include "game/notification_codes.h"
#include "market/market_activity.h"
#include "play/play_host.h"
#include "play/play_runner.h"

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
    if (!isIndex && state.Companies[c]->ffTradesStock && !state.Companies[c]->ffIsDefunct) tradingCompanies.insert(c);
    if (!isIndex && !state.Companies[c]->ffTradesStockOptions) continue;
    for (std::size_t n = 0; n < 8; ++n) seriesInUse.insert(c * 8 + n);
  }
  host.Take();
  PlayGame(session, host, kFiveYearsMs, out);

  std::set<std::size_t> untraded;
  for (std::size_t s : seriesInUse) {
    if (host.seriesTraded.count(s) == 0) untraded.insert(s);
  }
  EXPECT_TRUE(untraded.empty()) << untraded.size() << " series never traded, first: container " << *untraded.begin() / 8
                                << " series " << *untraded.begin() % 8 + 1;
  EXPECT_EQ(host.volumeDraws, (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(host.companiesPickedAtRandom, tradingCompanies);
  EXPECT_EQ(host.personalKinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// A play host that checks every completed trading day of a game played with
// the ticker off: nothing trades, so each day that began without trades
// closes at the close before it moved by the band's step for a day without
// trades, and no last trade moves.
class NoTradeDayHost : public PlayHost {
 public:
  using PlayHost::PlayHost;

  GameSession* session = nullptr;
  int tradingDays = 0;
  int daysChecked = 0;
  std::vector<std::string> faults;

  void Start(GameSession& s) {
    session = &s;
    for (const auto& company : s.State().Companies) lastTrades_.push_back(company->Stock.dLastTrade);
    Look();
  }

  void BroadcastToWindows(int code) override {
    PlayHost::BroadcastToWindows(code);
    if (code != kDayDoneCode || session == nullptr || !session->GameIsOpen()) return;
    ++tradingDays;
    const GameState& state = session->State();
    for (std::size_t c = 0; c < state.Companies.size(); ++c) {
      const CompanyC& company = *state.Companies[c];
      if (company.Stock.dLastTrade != lastTrades_[c]) faults.push_back(company.Stock.sSymbol + " traded");
      if (!company.ffTradesStock || !untraded_[c]) continue;
      ++daysChecked;
      const TradeStatsC& day = company.Stock.DailyRecords[1];
      const TradeStatsC& before = company.Stock.DailyRecords[2];
      const PriceBand band = BandOf(EffectiveBalance(company.NewsBalance(), session->context.MarketMood));
      const double stepped = RoundUpToEighth(StepPrice(band, company.ffIsBullish, before.dClose));
      if (day.dClose != stepped || day.dHigh != stepped) {
        faults.push_back(company.Stock.sSymbol + " on day " + std::to_string(tradingDays) + " closed at " +
                         std::to_string(day.dClose) + " after " + std::to_string(before.dClose));
      }
    }
    Look();
  }

 private:
  // Which companies begin the new day without a trade.
  void Look() {
    untraded_.clear();
    for (const auto& company : session->State().Companies)
      untraded_.push_back(company->Stock.DailyRecords[0].dHigh == 0.0);
  }

  std::vector<double> lastTrades_;
  std::vector<bool> untraded_;
};

TEST(PlayedMarketTest, WithTheTickerOffClosesMoveOnlyByTheStepsOfDaysWithoutTrades) {
  std::ostringstream out;
  NoTradeDayHost host(out, ClockTime{9, 30, 0, 0});
  GameSession session(host);
  ASSERT_TRUE(NewGame(session, kStandardMarket));
  session.State().Timer->enTickerSpeed = kTickerOff;
  host.Start(session);
  // Twenty trading days and their weekends, at 30 s a day step.
  PlayGame(session, host, 28LL * 30 * 1000, out);
  EXPECT_GE(host.tradingDays, 20);
  EXPECT_GE(host.daysChecked, 19 * static_cast<int>(session.State().Companies.size()) / 2);
  EXPECT_TRUE(host.faults.empty()) << host.faults.size() << " faults, first: " << host.faults.front();
}

}  // namespace
