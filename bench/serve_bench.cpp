// Five game years on the shipped standard market, from the same start clock:
// played headless by `taviro-tool play`; served to the example bargain bot of
// tools/examples (its strategy written here in C++, its requests and answers
// going through the protocol's text as they do over the pipe); and the same
// bot calling the engine directly. The bot's game carries its trades, so the
// engine does more in it than in the played one; the difference between the
// last two is what the protocol costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/number_text.h"
#include "game/game_session.h"
#include "game/new_game.h"
#include "game/order_entry.h"
#include "game/summary.h"
#include "game/trade_record_lookup.h"
#include "game/trading_account.h"
#include "headless/virtual_timers.h"
#include "market/company_index.h"
#include "play/play_host.h"
#include "play/play_runner.h"
#include "serve/serve_session.h"

namespace {

const std::string kStandardMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/standard.cos";
const ClockTime kStart{9, 30, 0, 0};
constexpr std::int64_t kSixYearsMs = 6LL * 270 * 30 * 1000;

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// A game on the headless player's virtual clock, its lines swallowed.
struct PlayedGame {
  NullBuffer buffer;
  std::ostream out{&buffer};
  PlayHost host{out, kStart};
  GameSession session{host};

  // A new game on the standard market, or the benchmark stopped with an error.
  bool Start(benchmark::State& bench) {
    if (NewGame(session, kStandardMarket)) return true;
    bench.SkipWithError("no shipped market");
    return false;
  }
};

void PlayFiveYears(benchmark::State& bench) {
  for (auto _ : bench) {
    PlayedGame game;
    if (!game.Start(bench)) break;
    benchmark::DoNotOptimize(PlayGame(game.session, game.host, kSixYearsMs, game.out));
  }
}
BENCHMARK(PlayFiveYears)->Unit(benchmark::kMillisecond);

// The bargain bot: every game month the three cheapest stocks, each with a
// quarter of the cash; every day a sale of each position 10 % up.
class BargainBot {
 public:
  explicit BargainBot(ServeSession& session) : session_(session) {}

  // Plays until the game ends; the number of requests it sent.
  int Play() {
    std::string month;
    while (true) {
      const rapidjson::Document advanced = Ask(R"({"request":"advance","days":1})");
      if (advanced["gameOver"].GetBool()) return requests_;
      const auto days = advanced["days"].GetArray();
      const std::string date = days[days.Size() - 1]["date"].GetString();
      const std::string thisMonth = date.substr(5, 3);
      if (thisMonth != month) {
        month = thisMonth;
        BuyCheapest();
      }
      SellWinners();
    }
  }

 private:
  rapidjson::Document Ask(const std::string& line) {
    ++requests_;
    rapidjson::Document answer;
    const auto& text = session_.Answer(line);
    answer.Parse(text.data(), text.size());
    return answer;
  }

  void BuyCheapest() {
    const rapidjson::Document companies = Ask(R"({"request":"state","what":"companies"})");
    const double cash = Ask(R"({"request":"state","what":"summary"})")["availCash"].GetDouble();
    std::vector<const rapidjson::Value*> listed;
    for (const rapidjson::Value& c : companies["companies"].GetArray())
      if (!c["defunct"].GetBool() && c["close"].GetDouble() > 0) listed.push_back(&c);
    std::stable_sort(listed.begin(), listed.end(), [](const rapidjson::Value* a, const rapidjson::Value* b) {
      return (*a)["close"].GetDouble() < (*b)["close"].GetDouble();
    });
    for (std::size_t i = 0; i < listed.size() && i < 3; ++i) {
      const long quantity = static_cast<long>(cash * 0.25 / (*listed[i])["close"].GetDouble() / 100) * 100;
      if (quantity <= 0) continue;
      rapidjson::StringBuffer line;
      rapidjson::Writer<rapidjson::StringBuffer> request(line);
      request.StartObject();
      request.Key("request");
      request.String("buy");
      request.Key("symbol");
      request.String((*listed[i])["symbol"].GetString());
      request.Key("quantity");
      request.Int64(quantity);
      request.EndObject();
      Ask(line.GetString());
    }
  }

  void SellWinners() {
    const rapidjson::Document account = Ask(R"({"request":"state","what":"account"})");
    std::set<double> onSale;
    for (const rapidjson::Value& row : account["unfilled"].GetArray())
      if (std::string_view(row["order"].GetString()) == "Secondary") onSale.insert(row["id"].GetDouble());
    for (const rapidjson::Value& row : account["portfolio"].GetArray()) {
      const double id = row["id"].GetDouble();
      if (std::string_view(row["type"].GetString()) == "Long Equity" && !onSale.count(id) &&
          row["marketPrice"].GetDouble() >= row["price"].GetDouble() * 1.10)
        Ask(R"({"request":"sell","id":)" + std::to_string(static_cast<long long>(id)) + "}");
    }
  }

  ServeSession& session_;
  int requests_ = 0;
};

void BuyCheapestDirect(GameState& state, HostInterface& host) {
  std::vector<const CompanyC*> listed;
  for (const auto& c : state.Companies)
    if (!c->ffIsDefunct && c->Stock.DailyRecords[1].dClose > 0) listed.push_back(c.get());
  std::stable_sort(listed.begin(), listed.end(), [](const CompanyC* a, const CompanyC* b) {
    return a->Stock.DailyRecords[1].dClose < b->Stock.DailyRecords[1].dClose;
  });
  const double cash = GatherSummaryFigures(state).dAvailCash;
  for (std::size_t i = 0; i < listed.size() && i < 3; ++i) {
    const long quantity = static_cast<long>(cash * 0.25 / listed[i]->Stock.DailyRecords[1].dClose / 100) * 100;
    if (quantity <= 0) continue;
    BuyOrderForm form = NewBuyOrderForm(*listed[i]);
    form.sQuantity = BuyQuantityExit(IntToText(quantity));
    form.sMargin = AnalyseBuyOrder(*state.Broker, form.sQuantity, form.sPrice, form.sMargin).sMargin;
    EnterBuyOrder(state, host, *listed[i], form);
  }
}

void SellWinnersDirect(GameState& state, HostInterface& host) {
  const AccountStatement account = BuildAccountStatement(state);
  std::set<std::uint64_t> onSale;
  for (const AccountRow& row : account.unfilled)
    if (row.bHasRecord && row.bSecondary) onSale.insert(row.serial);
  for (const AccountRow& row : account.portfolio) {
    if (!row.bHasRecord || row.cells[kTypeColumn] != "Long Equity" || onSale.count(row.serial)) continue;
    if (AmountFromText(row.cells[6]) < AmountFromText(row.cells[4]) * 1.10) continue;
    const TradeRecordC& position = *FindTradeRecord(state, row.serial);
    const CompanyC& company = *PositionCompany(state, position);
    EnterSellOrder(state, host, row.serial, company, NewSellOrderForm(position, company));
  }
}

// Starts the session's game on the standard market, or marks the benchmark
// skipped when the shipped market is missing.
bool StartOnTheStandardMarket(ServeSession& session, benchmark::State& bench) {
  GameStart start;
  start.companyFile = kStandardMarket;
  start.clock = kStart;
  std::ostringstream err;
  if (session.Start(start, err)) return true;
  bench.SkipWithError("no shipped market");
  return false;
}

void ServeFiveYearsToTheBargainBot(benchmark::State& bench) {
  int requests = 0;
  for (auto _ : bench) {
    ServeSession session(kStart);
    if (!StartOnTheStandardMarket(session, bench)) break;
    requests = BargainBot(session).Play();
  }
  bench.counters["requests"] = requests;
}
BENCHMARK(ServeFiveYearsToTheBargainBot)->Unit(benchmark::kMillisecond);

// The same bot calling the engine functions that serve calls, without the
// protocol: what its game costs the engine alone.
void EngineFiveYearsForTheBargainBot(benchmark::State& bench) {
  for (auto _ : bench) {
    PlayedGame game;
    if (!game.Start(bench)) break;
    VirtualTimers timers(game.session, game.host);
    GameState& state = game.session.State();
    int month = 0;
    while (true) {
      TimerFiring firing;
      while (!firing.dayStarted && !firing.gameEnded) firing = timers.FireNext();
      if (firing.gameEnded) break;
      if (state.Timer->Today.bMonth != month) {
        month = state.Timer->Today.bMonth;
        BuyCheapestDirect(state, game.host);
      }
      SellWinnersDirect(state, game.host);
    }
  }
}
BENCHMARK(EngineFiveYearsForTheBargainBot)->Unit(benchmark::kMillisecond);

// A game a year into the bargain bot's play, with its positions: three
// purchases on margin, then 250 game days.
bool ServeAYearIn(ServeSession& session, benchmark::State& bench) {
  if (!StartOnTheStandardMarket(session, bench)) return false;
  for (const char* symbol : {"HIL", "JOR", "ISS"}) {
    session.Answer(std::string(R"({"request":"buy","symbol":")") + symbol + R"(","quantity":100,"margin":2000})");
  }
  session.Answer(R"({"request":"advance","days":250})");
  return true;
}

// One whole `observe` of that game: reading the request, the engine's
// figures and writing the answer. Serve's own work, the reading and the
// writing, is this figure less ObserveEngineWorkOnTheStandardMarket's.
void ObserveOnTheStandardMarket(benchmark::State& bench) {
  ServeSession session(kStart);
  if (!ServeAYearIn(session, bench)) return;
  std::size_t bytes = 0;
  for (auto _ : bench) bytes = session.Answer(R"({"request":"observe"})").size();
  bench.counters["answerBytes"] = static_cast<double>(bytes);
}
BENCHMARK(ObserveOnTheStandardMarket)->Unit(benchmark::kMicrosecond);

#ifdef TAVIRO_BENCH_POSITION_WORTH
// The engine's part of that `observe`: the calls it makes on the same game
// for the figures it writes (the company index, the summary figures, which
// value the positions at the market's closes, and each open position's
// market price and value), and nothing of the request or the answer.
void ObserveEngineWorkOnTheStandardMarket(benchmark::State& bench) {
  ServeSession session(kStart);
  if (!ServeAYearIn(session, bench)) return;
  const GameState& state = session.Session().State();
  for (auto _ : bench) {
    const CompanyIndex companies(state.Companies);
    benchmark::DoNotOptimize(SummaryNetWorth(GatherSummaryFigures(state, companies)));
    for (const auto& record : state.TradeRecords) {
      if (record->bFinished || !record->bOpenFilled) continue;
      benchmark::DoNotOptimize(PositionMarketWorth(state, companies, *record));
    }
  }
}
BENCHMARK(ObserveEngineWorkOnTheStandardMarket)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
