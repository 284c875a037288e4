#pragma once
// The games the engine benchmarks run on: markets of a chosen number of
// companies and a chosen number of the player's trade records, with every
// benchmark over the same grid of sizes.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "game/game_session.h"
#include "play/play_host.h"
#include "play/scripted_player.h"

// The grid: markets of 8, 60 and 200 companies, each with 0, 200 and 1000
// trade records.
void MarketAndRecords(benchmark::internal::Benchmark* bench);
// Markets only, for what the trade records do not touch.
void MarketSizes(benchmark::internal::Benchmark* bench);

// A company file of that many companies, written once per run to the
// temporary folder: the first companies of the shipped large market, and
// beyond its end copies of them under names and symbols of their own.
const std::string& MarketFile(std::size_t companies);

// Swallows what the headless player prints.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// A new game on the market of that size, its ticker fast, with the scripted
// player's records topped up to the count.
class BenchGame {
 public:
  BenchGame(std::size_t companies, std::size_t records, ScriptedPrices prices = ScriptedPrices::NearTheMarket);

  GameSession& Session() { return session_; }
  GameState& State() { return session_.State(); }
  PlayHost& Host() { return host_; }
  std::ostream& Out() { return out_; }
  // Replaces the records with the scripted player's, dated today.
  void PlaceRecords();

 private:
  NullBuffer buffer_;
  std::ostream out_;
  PlayHost host_;
  GameSession session_;
  std::size_t records_;
  ScriptedPrices prices_;
};

// What one day step changes in a game, kept so that every iteration steps
// the same day: the clock, the player's records and money, the bank, the
// economy, the government, the index, the average and every option series.
// The records are put back in place.
class DayRewind {
 public:
  explicit DayRewind(const GameState& state);
  void Restore(GameState& state) const;

 private:
  TimerC timer_;
  std::vector<TradeRecordC> records_;
  PersonalInfoC personal_;
  BankerC bank_;
  EconomyC economy_;
  GovernmentC government_;
  IndexStatsC index_;
  AverageStatsC average_;
  OptnSeriesCntrC indexOptions_;
  std::vector<OptnSeriesCntrC> equityOptions_;
};
