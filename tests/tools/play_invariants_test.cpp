// Each shipped market played in the play runner from a new game to its end,
// with the play-time checks at every month's end and as the game-over check
// found the game; and the checks themselves, each fault they must see.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "core/number_text.h"
#include "game/game_session.h"
#include "game/new_game.h"
#include "game/notification_codes.h"
#include "game/option_entry.h"
#include "game/order_entry.h"
#include "game/saved_game.h"
#include "headless/quiet_host.h"
#include "market/company_file.h"
#include "play/play_checks.h"
#include "play/play_command.h"
#include "play/play_host.h"
#include "play/play_runner.h"
#include "support/held_positions.h"
#include "support/scratch_folder.h"

namespace {

// More virtual time than five game years take at 30 s a day.
constexpr std::int64_t kSixYearsMs = 6LL * 270 * 30 * 1000;

std::string MarketPath(const std::string& stem) {
  return std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/" + stem + ".cos";
}

// The problems of one look at the game, each under the game's date.
void Note(const GameState& state, PlayMoment moment, std::vector<std::string>& problems) {
  for (const std::string& p : PlayProblems(state, moment)) problems.push_back(state.Timer->Today.sText + ": " + p);
}

std::string FirstFew(const std::vector<std::string>& problems) {
  std::string text = std::to_string(problems.size()) + " problems";
  for (std::size_t i = 0; i < problems.size() && i < 10; ++i) text += "\n  " + problems[i];
  return text;
}

// A play host that runs an action after every trading day.
class DayWatchingHost : public PlayHost {
 public:
  using PlayHost::PlayHost;
  std::function<void()> afterDay;
  void BroadcastToWindows(int code) override {
    // The base class handles the code first, so the action sees the game as the host's own
    // handling of the day's end has left it.
    PlayHost::BroadcastToWindows(code);
    if (code == kDayDoneCode && afterDay) afterDay();
  }
};

struct PlayedGame {
  std::string output;
  PlayOutcome outcome;
  // Counts only the looks at a month's end, not the one at the start or at game over.
  int monthsLookedAt = 0;
  bool endLookedAt = false;
  std::vector<std::string> problems;
};

// A new game of the market played to its end at the game's own ticker
// speed, looked at when it starts, at each month's end and at game over.
// The hook runs first at each month's end, so that it may act as a player.
PlayedGame PlayToTheEnd(const std::string& stem, const ClockTime& clock,
                        const std::function<void(GameSession&)>& player = {}) {
  PlayedGame game;
  std::ostringstream out;
  // Declared before the session, which works through a reference to it, so that it is destroyed
  // after the session; out stands before the host for the same reason.
  PlayHost host(out, clock);
  GameSession session(host);
  EXPECT_TRUE(NewGame(session, MarketPath(stem)));
  // GoogleTest's ASSERT macros need a function returning void, so a failed start is recorded by
  // EXPECT and the function leaves here with nothing played.
  if (!session.GameIsOpen()) return game;
  Note(session.State(), PlayMoment::AfterDayTick, game.problems);
  if (player) player(session);
  // Must be set before PlayGame runs, as the game ends inside that call. The look passes
  // GameOverCheck rather than AfterDayTick, to tell PlayProblems at which point it sees the game.
  host.onGameOver = [&] {
    game.endLookedAt = true;
    Note(session.State(), PlayMoment::GameOverCheck, game.problems);
  };
  // kSixYearsMs is 6 * 270 * 30 * 1000 = 48,600,000 ms, a ceiling for a game that fails to end by
  // itself. The player acts before the look, so each month's checks cover its new orders too.
  game.outcome = PlayGame(session, host, kSixYearsMs, out, [&](GameSession& s) {
    if (player) player(s);
    ++game.monthsLookedAt;
    Note(s.State(), PlayMoment::AfterDayTick, game.problems);
  });
  game.output = out.str();
  return game;
}

class ShippedMarketPlay : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedMarketPlay, PlaysToGameOverWithEveryInvariantAtEachMonthsEnd) {
  const PlayedGame game = PlayToTheEnd(GetParam(), ClockTime{9, 30, 0, 0});
  EXPECT_TRUE(game.outcome.gameEnded);
  // Without this flag, a game-over hook that was not called would leave the final state unchecked
  // and still list no problem.
  EXPECT_TRUE(game.endLookedAt);
  // The game ends at the fifth new year, after at least four years of months.
  EXPECT_GE(game.monthsLookedAt, 4 * 12);
  EXPECT_NE(game.output.find("message [Game Over!]: You've been trading for more than 5 years."), std::string::npos);
  EXPECT_TRUE(game.problems.empty()) << FirstFew(game.problems);
}

// Plays the market twice from one clock and compares the whole printed output, so a result that
// depends on anything else, such as the real time or something left over from the first run, shows
// up as a difference.
TEST_P(ShippedMarketPlay, TheSameStartClockPlaysTheSameGame) {
  const ClockTime clock{16, 45, 12, 34};
  const PlayedGame first = PlayToTheEnd(GetParam(), clock);
  const PlayedGame second = PlayToTheEnd(GetParam(), clock);
  EXPECT_EQ(first.output, second.output);
  EXPECT_TRUE(first.problems.empty()) << FirstFew(first.problems);
}

INSTANTIATE_TEST_SUITE_P(Data, ShippedMarketPlay, ::testing::Values("small", "standard", "large"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A player who trades. On the first day: a cash purchase, a margin
// purchase, a purchase in a stock that does not trade (the listed companies
// offer the defunct one too), a bought call, a bought index call and a
// written put. At the first month's end: the sale of the cash position and
// an "Any part" day order. At the second: the close-out of every bought
// option still held.
class TradingPlayer {
 public:
  void operator()(GameSession& session) {
    GameState& g = session.State();
    HostInterface& host = session.context.host;
    // The count is read before it goes up: PlayToTheEnd's call at the start finds 0, the first
    // month's end 1, the second 2. Later calls place no orders.
    switch (monthsSeen_++) {
      case 0: FirstDay(g, host); break;
      case 1: SellAndBuyAgain(g, host); break;
      case 2: CloseOutOptions(g, host); break;
      default: break;
    }
    // Once true, the flag stays true. It shows that orders reach the market: without it, a run in
    // which nothing fills would pass.
    for (const auto& r : g.TradeRecords) filled_ = filled_ || r->bOpenFilled == 1;
  }
  std::vector<std::string> refusals;
  bool filled() const { return filled_; }

 private:
  // Returns the nth match, counted from 0. nth-- stands last in the condition, so it goes down
  // only for a company that passes the other tests: with nth = 2, two matches are passed over and
  // the third is returned. With too few matches the first listed company stands in, whatever it
  // trades, so the list must not be empty.
  static CompanyC& WithOptions(GameState& g, int nth) {
    for (const auto& c : g.Companies)
      if (c->ffTradesStockOptions && c->ffTradesStock && !c->ffIsDefunct && nth-- == 0) return *c;
    return *g.Companies.front();
  }
  void Refused(const std::string& message) {
    if (!message.empty()) refusals.push_back(message);
  }
  void Buy(GameState& g, HostInterface& host, const CompanyC& company, const BuyOrderForm& form) {
    const OrderEntryResult result = EnterBuyOrder(g, host, company, form);
    if (!result.bAccepted) refusals.push_back(result.sMessage);
  }
  // A null company stands for the index options. The form's other fields keep what
  // NewOpeningOrderForm chose; only the quantity is replaced.
  void Option(GameState& g, HostInterface& host, const CompanyC* company, std::uint8_t action, int series,
              const char* quantity) {
    OpeningOrderForm form = NewOpeningOrderForm(g, company, series, action);
    form.quantityText = quantity;
    Refused(PlaceOpeningOrder(g, host, form, company));
  }

  void FirstDay(GameState& g, HostInterface& host) {
    Buy(g, host, WithOptions(g, 0), NewBuyOrderForm(WithOptions(g, 0)));
    BuyOrderForm margin = NewBuyOrderForm(WithOptions(g, 1));
    margin.sQuantity = "200";
    // The quantity must be set before this call, which reads it together with the form's price.
    // The order then carries exactly the sMinMarginReqd that the analysis gives, so it tests the
    // lowest margin that must still be accepted.
    margin.sMargin = AnalyseBuyOrder(*g.Broker, margin.sQuantity, margin.sPrice, "1").sMinMarginReqd;
    Buy(g, host, WithOptions(g, 1), margin);
    for (const auto& c : g.Companies) {
      if (c->ffTradesStock) continue;
      Buy(g, host, *c, NewBuyOrderForm(*c));
      break;
    }
    Option(g, host, &WithOptions(g, 2), tkLongOption, 5, "2");
    Option(g, host, nullptr, tkLongOption, 6, "1");
    Option(g, host, &WithOptions(g, 3), tkShortOption, 7, "1");
  }

  void SellAndBuyAgain(GameState& g, HostInterface& host) {
    for (const auto& r : g.TradeRecords) {
      // Margin positions are passed over, which leaves the first day's cash purchase as the one to
      // sell. The company is looked up by position and not from the record, so WithOptions(g, 0)
      // must still give the company bought then.
      if (r->enTradeKind != tkLongEquity || r->bOpenFilled != 1 || r->bFinished == 1 || r->dMargin > 0) continue;
      const CompanyC& company = WithOptions(g, 0);
      const OrderEntryResult sold = EnterSellOrder(g, host, r->Serial(), company, NewSellOrderForm(*r, company));
      if (!sold.bAccepted) refusals.push_back(sold.sMessage);
      break;
    }
    BuyOrderForm anyPart = NewBuyOrderForm(WithOptions(g, 4));
    anyPart.sQuantity = "5000";
    anyPart.enFillHow = fhAnyPart;
    anyPart.enTimeLimit = tlDay;
    Buy(g, host, WithOptions(g, 4), anyPart);
  }

  void CloseOutOptions(GameState& g, HostInterface& host) {
    for (const auto& r : g.TradeRecords) {
      // Passes over the written put, which is a tkShortOption, along with options not yet filled
      // and positions already finished.
      if (r->enTradeKind != tkLongOption || r->bOpenFilled != 1 || r->bFinished == 1) continue;
      const std::string refused =
          PlaceSecondaryOrder(g, host, r->Serial(), CloseOutAction(*r), "", FloatToText(r->dPrice), r->dOpenComm);
      if (!refused.empty()) refusals.push_back(refused);
    }
  }

  int monthsSeen_ = 0;
  bool filled_ = false;
};

TEST(TradingPlay, AGameWithThePlayersOrdersPlaysToItsEndWithEveryInvariant) {
  for (const char* stem : {"standard", "small"}) {
    SCOPED_TRACE(stem);
    TradingPlayer player;
    // std::function copies what it is given. Without std::ref the orders would be noted in a copy,
    // and this player's refusals would stay empty and filled() false.
    const PlayedGame game = PlayToTheEnd(stem, ClockTime{11, 5, 20, 7}, std::ref(player));
    EXPECT_TRUE(game.outcome.gameEnded);
    EXPECT_TRUE(player.refusals.empty()) << player.refusals.front();
    EXPECT_TRUE(player.filled());
    EXPECT_TRUE(game.problems.empty()) << FirstFew(game.problems);
  }
}

// A player who holds options through the rolls: at every month's end it
// buys a far call or a far put of one company, in turn, and every other
// month a far index call; it orders the close-out of every bought option
// held for four weeks, so that some fill after a roll and others expire.
class RollingOptionsPlayer {
 public:
  void operator()(GameSession& session) {
    GameState& g = session.State();
    HostInterface& host = session.context.host;
    for (const auto& r : g.TradeRecords) {
      // Only even quantities are closed out, which picks the two-contract positions that Buy opens
      // and leaves the single contracts to run on to their expiry.
      if (r->enTradeKind == tkLongOption && r->bOpenFilled == 1 && !r->bFinished &&
          g.Timer->Today.DaysSince(r->OpenDate) >= 28 && r->liQuantity % 2 == 0)
        PlaceSecondaryOrder(g, host, r->Serial(), CloseOutAction(*r), "", "", r->dOpenComm);
    }
    std::vector<const CompanyC*> withOptions;
    for (const auto& c : g.Companies)
      if (c->ffTradesStockOptions && c->ffTradesStock && !c->ffIsDefunct) withOptions.push_back(c.get());
    // The month count picks the company in turn and the series by parity: 5, the call, in even
    // months and 7, the put, in odd ones. With three companies, month 4 buys series 5 of the one
    // at index 1.
    const int month = months_++;
    if (!withOptions.empty()) Buy(g, host, withOptions[month % withOptions.size()], month % 2 ? 7 : 5, month);
    if (month % 2 == 0) Buy(g, host, nullptr, 6, month);
  }

 private:
  // One or two contracts: every other position is closed out.
  static void Buy(GameState& g, HostInterface& host, const CompanyC* company, int series, int month) {
    OpeningOrderForm form = NewOpeningOrderForm(g, company, series, tkLongOption);
    // Of every four months, 0 and 1 buy two contracts and 2 and 3 buy one, so calls (even months)
    // and puts (odd months) both come in both sizes. A refusal is ignored here; the test's counts
    // show whether enough options were held.
    form.quantityText = month % 4 < 2 ? "2" : "1";
    PlaceOpeningOrder(g, host, form, company);
  }

  int months_ = 0;
};

// Through five years of monthly rolls, after every day each option record
// still names the series of its own contract, whose premium prices it and
// fills its orders.
TEST(TradingPlay, OptionRecordsKeepTheirContractsThroughFiveYearsOfRolls) {
  std::vector<std::string> problems;
  std::map<std::uint64_t, std::int16_t> seriesOf;
  std::set<std::uint64_t> moved, closedAfterTheRoll;
  std::ostringstream out;
  DayWatchingHost host(out, ClockTime{14, 45, 30, 50});
  GameSession session(host);
  ASSERT_TRUE(NewGame(session, MarketPath("standard")));
  host.afterDay = [&] {
    Note(session.State(), PlayMoment::AfterDayTick, problems);
    for (const auto& r : session.State().TradeRecords) {
      if (!IsOptionKind(r->enTradeKind)) continue;
      // emplace leaves an existing entry alone, so known still holds the series seen on the day
      // before and can be compared; it is brought up to date only afterwards.
      const auto [known, isNew] = seriesOf.emplace(r->Serial(), r->iSeries);
      if (!isNew && known->second != r->iSeries) moved.insert(r->Serial());
      known->second = r->iSeries;
      // The moved set is filled in first, so a record that changes series and finishes on the same
      // day is counted too.
      if (r->enTradeKind == tkClosingSale && r->bFinished && moved.contains(r->Serial()))
        closedAfterTheRoll.insert(r->Serial());
    }
  };
  RollingOptionsPlayer player;
  player(session);
  const PlayOutcome outcome = PlayGame(session, host, kSixYearsMs, out, std::ref(player));
  EXPECT_TRUE(outcome.gameEnded);
  // The floors keep the test from passing with nothing to look at. In 48 calls the player orders
  // up to 48 company options and 24 index options, so 40 moved records are just over half of those
  // 72.
  EXPECT_GE(moved.size(), 40u) << "too few options were held through a roll";
  EXPECT_GE(closedAfterTheRoll.size(), 10u) << "too few were closed out after a roll";
  EXPECT_TRUE(problems.empty()) << FirstFew(problems);
}

// A standard game ten days in: the game every fault below spoils.
class PlayingGame {
 public:
  PlayingGame() {
    // ASSERT cannot be used in a constructor, so a failed start is only noted here, and the tests
    // assert GameIsOpen before they go on.
    EXPECT_TRUE(NewGame(session_, MarketPath("standard")));
    PlayGame(session_, host_, 10 * 30 * 1000, out_);
  }
  GameState& State() { return session_.State(); }

 private:
  // Members are built in the order of their declaration: the host takes out_ and the session takes
  // the host, so this order must stay.
  std::ostringstream out_;
  PlayHost host_{out_, ClockTime{10, 0, 0, 0}};
  GameSession session_{host_};
};

StockC& StockOf(GameState& g, std::size_t company) { return g.Companies[company]->Stock; }

bool Mentions(const std::vector<std::string>& problems, const std::string& text) {
  for (const std::string& p : problems)
    if (p.find(text) != std::string::npos) return true;
  return false;
}

// The control for the faults below: since an unspoiled game reports nothing, what a spoiled one
// reports comes from its fault.
TEST(PlayChecks, FindNothingInAGameThatPlays) {
  PlayingGame game;
  ASSERT_TRUE(game.State().GameIsOpen());
  const std::vector<std::string> problems = PlayProblems(game.State(), PlayMoment::AfterDayTick);
  EXPECT_TRUE(problems.empty()) << FirstFew(problems);
}

struct Fault {
  // Used as the test's name without any change, so it may hold letters, digits and underscores
  // only and must differ in each row.
  const char* what;
  std::function<void(GameState&)> spoil;
  const char* problem;
};

class PlayCheckFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(PlayCheckFaults, AreReported) {
  PlayingGame game;
  ASSERT_TRUE(game.State().GameIsOpen());
  GetParam().spoil(game.State());
  const std::vector<std::string> problems = PlayProblems(game.State(), PlayMoment::AfterDayTick);
  // One fault may upset several checks, so other problems are allowed beside the expected one.
  EXPECT_TRUE(Mentions(problems, GetParam().problem)) << FirstFew(problems);
}

// DailyRecords and MonthlyRecords count from 0 in the code but from 1 in the messages, so
// DailyRecords[3] is daily record 4. At(n) of the options counts from 1 in both, and the messages
// on non-finite numbers quote the index from 0. Daily records run from newest to oldest, which is
// why giving a record the date of the one after it opens a gap (day_missing) and the date of the
// one before it makes a double (same_day_twice).
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayCheckFaults,
    ::testing::Values(
        Fault{"close_above_high", [](GameState& g) { StockOf(g, 0).DailyRecords[3].dClose += 50; },
              "daily record 4 breaks low <= close <= high"},
        Fault{"option_on_another_contract",
              [](GameState& g) {
                const OptSeriesC& far = g.IndexOptions->At(5);
                TradeRecordC& r = AddHeldOption(g, tkLongOption, "", "Index", false, 1, 1, far.dStrike, 0);
                r.iSeries = 1;  // the near call, of another month and strike
                r.ExpiryDate = far.ExpiryDate;
              },
              "trade record 1 (Index series 1) names a series of other terms than its own"},
        Fault{"price_off_eighths", [](GameState& g) { StockOf(g, 1).DailyRecords[1].dLow = 0.1; },
              "daily record 2 has a price that is not a positive number of eighths"},
        Fault{"no_shares", [](GameState& g) { StockOf(g, 2).DailyRecords[6].liVolume = 0; },
              "daily record 7 has no shares traded"},
        Fault{"same_day_twice",
              [](GameState& g) { StockOf(g, 0).DailyRecords[2].Date = StockOf(g, 0).DailyRecords[1].Date; },
              "daily record 3 is not older than daily record 2"},
        Fault{"day_missing",
              [](GameState& g) { StockOf(g, 0).DailyRecords[5].Date = StockOf(g, 0).DailyRecords[6].Date; },
              "daily record 6 is not the trading day before daily record 5"},
        Fault{"record_one_not_today", [](GameState& g) { StockOf(g, 3).DailyRecords[0].Date.NextDay(); },
              "daily record 1 is not dated on the last trading day"},
        Fault{"empty_month_misdated",
              [](GameState& g) {
                // Restarted with the date it already had, the month has no trade but keeps the day
                // of one; the check wants the 1st for such a month.
                TradeStatsC& month = StockOf(g, 0).MonthlyRecords[2];
                month.Restart(month.Date);
              },
              "monthly record 3 has no trade and is not dated the 1st"},
        Fault{"month_skipped", [](GameState& g) { StockOf(g, 0).MonthlyRecords[4] = StockOf(g, 0).MonthlyRecords[5]; },
              "monthly record 5 is not the month before monthly record 4"},
        Fault{"negative_price", [](GameState& g) { StockOf(g, 1).dLastTrade = -StockOf(g, 1).dLastTrade; },
              "the last trade is not a positive number of eighths"},
        Fault{"week_close", [](GameState& g) { StockOf(g, 1).dWeekClose += 0.125; },
              "the week's or year's close is not the last trade"},
        Fault{"fifty_two_weeks", [](GameState& g) { StockOf(g, 2).d52WkHigh = StockOf(g, 2).dLastTrade - 0.125; },
              "the 52 weeks does not hold the last trade"},
        Fault{"year", [](GameState& g) { StockOf(g, 2).liYearVolume += 100; }, "the year's statistics do not agree"},
        Fault{"index_put", [](GameState& g) { g.IndexOptions->At(3).bIsPut = 0; },
              "the index options: option series 3 is not a put"},
        Fault{"multiplier", [](GameState& g) { g.Companies[0]->EquityOptions.At(6).liMultiplier = 10; },
              "option series 6 has a multiplier other than 100"},
        Fault{"far_strike", [](GameState& g) { g.Companies[0]->EquityOptions.At(7).dStrike -= 1; },
              "the far strikes are not the roll's ladder"},
        Fault{"near_strike", [](GameState& g) { g.Companies[0]->EquityOptions.At(3).dStrike += 10; },
              "the near strikes do not put the calls above the puts"},
        Fault{"not_rolled",
              [](GameState& g) {
                // Series 1 to 4 are the near month. Both dates go back a year in all four, so that
                // the series still agree with one another while lying well before today.
                for (int n = 1; n <= 4; ++n) {
                  g.IndexOptions->At(n).ExpiryDate.iYear -= 1;
                  g.IndexOptions->At(n).LastTradeDate.iYear -= 1;
                }
              },
              "the near month has expired and not been rolled"},
        Fault{"expiry_not_friday", [](GameState& g) { g.IndexOptions->At(5).ExpiryDate.NextDay(); },
              "the index options: option series 5 is not dated on a Friday"},
        Fault{"premium", [](GameState& g) { g.IndexOptions->At(2).dLastPremium = 0; },
              "option series 2 has a premium or volume out of range"},
        Fault{"statement", [](GameState& g) { g.Companies[0]->CurFinInfo.dEquity += 1; },
              "the current statement changes when recomputed"},
        Fault{"insider", [](GameState& g) { g.Companies[0]->Insider.liRemaining = -1; },
              "the insider's holding or latest trade is out of range"},
        Fault{"cash_nan", [](GameState& g) { g.PersonalInfo->dAvailCash = std::nan(""); },
              "PersonalInfo.dAvailCash is not a finite number"},
        Fault{"high_infinite", [](GameState& g) { StockOf(g, 2).MonthlyRecords[0].dHigh = HUGE_VAL; },
              "Companies[2].Stock.MonthlyRecords[0].dHigh is not a finite number"},
        Fault{"index_level", [](GameState& g) { g.IndexStats->DailyLevels[0] = 0; },
              "an index daily level is not above 0"},
        Fault{"weekend_today", [](GameState& g) { g.Timer->Today.bDayOfWeek = 1; }, "today is not a trading day"},
        Fault{"one_company", [](GameState& g) { g.Companies.resize(1); }, "a game needs at least two companies"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.what); });

// taviro-tool play --check: the same checks from the command line.
TEST(PlayCommandCheck, PrintsEachProblemAndExitsThreeOnlyWhenThereIsOne) {
  const ScratchFolder folder("taviro-play-check");
  const std::string out = folder.PathOf("out.gam");
  std::ostringstream sound, soundErr;
  EXPECT_EQ(RunPlay({"--company-file", MarketPath("standard"), "--clock", "10:00:00.00", "--seconds", "2000", "--out",
                     out, "--check"},
                    sound, soundErr),
            0)
      << soundErr.str();
  EXPECT_EQ(sound.str().find("problem: "), std::string::npos) << sound.str();

  // The game is spoiled in memory and then saved, so that the command meets the fault in a file it
  // loads.
  QuietHost quiet;
  GameSession session(quiet);
  ASSERT_TRUE(NewGame(session, MarketPath("standard")));
  session.State().Companies[0]->Stock.DailyRecords[3].dClose = 1000;
  const std::string spoiled = folder.PathOf("spoiled.gam");
  std::string error;
  ASSERT_TRUE(SaveGame(session, spoiled, error)) << error;
  std::ostringstream found, foundErr;
  // Five seconds is far short of a 30 s day, so the date is still the saved one and the spoiled
  // record is still the fourth when the checks look.
  EXPECT_EQ(RunPlay({spoiled, "--clock", "10:00:00.00", "--seconds", "5", "--out", out, "--check"}, found, foundErr),
            3);
  EXPECT_NE(found.str().find("problem: " + session.State().Timer->Today.sText + ": company '" +
                             session.State().Companies[0]->sName + "': daily record 4 breaks low <= close <= high"),
            std::string::npos)
      << found.str();
}

}  // namespace
