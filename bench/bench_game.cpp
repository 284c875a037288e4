/*
 * Builds the games that benchmarks run on and puts a game back after a timed day. MarketFile
 * writes a company file of the asked size on first use, and the BenchGame constructor opens a new
 * game on it and places the records. DayRewind copies parts of a game's state by value, and
 * Restore writes them back, so it has to be built at the moment the game should return to.
 */
#include "bench_game.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "core/file_io.h"
#include "core/game_context.h"
#include "game/new_game.h"
#include "headless/quiet_host.h"
#include "market/company_file.h"

namespace {

const std::string kLargeMarket = std::string(TAVIRO_SHIPPED_MARKETS_DIR) + "/large.cos";

std::vector<std::unique_ptr<CompanyC>> ShippedLargeMarket(GameContext& context) {
  std::vector<std::uint8_t> bytes;
  std::vector<std::unique_ptr<CompanyC>> companies;
  std::string error;
  if (!ReadWholeFile(kLargeMarket, bytes, error) || !ReadCompanyFile(bytes, kLargeMarket, context, companies, error))
    throw std::runtime_error(error);
  return companies;
}

// Company i is a copy of shipped company i modulo the shipped count. If 150 were shipped, number
// 150 would copy the first one again and take the symbol C150.
std::string WriteMarket(std::size_t size) {
  QuietHost host;
  GameContext context(host);
  const std::vector<std::unique_ptr<CompanyC>> shipped = ShippedLargeMarket(context);
  std::vector<std::unique_ptr<CompanyC>> companies;
  for (std::size_t i = 0; i < size; ++i) {
    auto company = std::make_unique<CompanyC>(*shipped[i % shipped.size()]);
    if (i >= shipped.size()) {
      const std::string number = std::to_string(i);
      // The name is cut so that it, a space and the number fit the capacity: for "150" at most
      // capacity minus 4 characters stay. A shorter name is kept whole.
      company->sName = company->sName.substr(0, kCompanyNameCapacity - number.size() - 1) + " " + number;
      company->Stock.sSymbol = "C" + number;
    }
    companies.push_back(std::move(company));
  }
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "taviro-bench";
  std::filesystem::create_directories(folder);
  std::string path = (folder / ("market-" + std::to_string(size) + ".cos")).string();
  std::string error;
  if (!WriteCompanyFile(path, companies, "benchmark market", error)) throw std::runtime_error(error);
  return path;
}

}  // namespace

void MarketAndRecords(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"companies", "records"})->ArgsProduct({{8, 60, 200}, {0, 200, 1000}});
}

void MarketSizes(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"companies"})->Args({8})->Args({60})->Args({200});
}

const std::string& MarketFile(std::size_t companies) {
  static std::map<std::size_t, std::string> written;
  auto found = written.find(companies);
  // A map's entries don't move when others are added, so references handed out earlier stay good.
  // If writing throws, nothing is stored and the next call tries again.
  if (found == written.end()) found = written.emplace(companies, WriteMarket(companies)).first;
  return found->second;
}

BenchGame::BenchGame(std::size_t companies, std::size_t records, ScriptedPrices prices)
    : out_(&buffer_), host_(out_, ClockTime{10, 0, 0, 0}), session_(host_), records_(records), prices_(prices) {
  if (!NewGame(session_, MarketFile(companies))) throw std::runtime_error("no market of " + std::to_string(companies));
  State().Timer->enTickerSpeed = kTickerFast;
  PlaceRecords();
}

void BenchGame::PlaceRecords() {
  State().TradeRecords.clear();
  TopUpTradeRecords(State(), records_, prices_);
}

DayRewind::DayRewind(const GameState& state)
    : timer_(*state.Timer),
      personal_(*state.PersonalInfo),
      bank_(*state.Bank),
      economy_(*state.Economy),
      government_(*state.Government),
      index_(*state.IndexStats),
      average_(*state.AverageStats),
      indexOptions_(*state.IndexOptions) {
  for (const auto& record : state.TradeRecords) records_.push_back(*record);
  // Kept by position alone, so Restore relies on the companies staying in the same order.
  for (const auto& company : state.Companies) equityOptions_.push_back(company->EquityOptions);
}

namespace {

// A record as it was, keeping what it has learnt since of its company's place
// (on an engine that keeps that unsaved hint), as it keeps it from one day of
// a game to the next.
template <typename Record>
void RestoreRecord(Record& live, const Record& saved) {
  // Checked at compile time, so this builds whether or not the record type has the field.
  if constexpr (requires { live.companyHint; }) {
    const auto hint = live.companyHint;
    live = saved;
    live.companyHint = hint;
  } else {
    live = saved;
  }
}

}  // namespace

void DayRewind::Restore(GameState& state) const {
  *state.Timer = timer_;
  // In place, as the records of a game stay where they are from day to day.
  auto& records = state.TradeRecords;
  // Records added since are dropped from the end, and missing ones become null slots, filled
  // below: with 200 saved, 203 live ones lose three and 198 gain two.
  records.resize(records_.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!records[i]) records[i] = std::make_unique<TradeRecordC>();
    RestoreRecord(*records[i], records_[i]);
  }
  *state.PersonalInfo = personal_;
  *state.Bank = bank_;
  *state.Economy = economy_;
  *state.Government = government_;
  *state.IndexStats = index_;
  *state.AverageStats = average_;
  *state.IndexOptions = indexOptions_;
  for (std::size_t i = 0; i < state.Companies.size() && i < equityOptions_.size(); ++i)
    state.Companies[i]->EquityOptions = equityOptions_[i];
}
