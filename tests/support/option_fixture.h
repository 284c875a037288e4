#pragma once
// A small market for option tests: one company "Acme Corp" (symbol ACME) with
// option series, an index history and today's date (Monday 9 March, year 5).
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/game_context.h"
#include "game/game_state.h"
#include "game/order_execution.h"
#include "support/held_positions.h"
#include "support/recording_host.h"
#include "trading/trade_record.h"

class OptionFixture : public ::testing::Test {
 protected:
  OptionFixture() {
    state.Timer->Today = DateC(9, 3, 5, 2);
    auto company = std::make_unique<CompanyC>(context);
    company->sName = "Acme Corp";
    company->Stock.sSymbol = "ACME";
    acme = company.get();
    state.Companies.push_back(std::move(company));
    SetCloses(25.0, 25.0);
    state.IndexStats->DailyLevels = {1000, 1000, 1000, 1000, 1000, 1000};
    OpenFillGate();
  }

  // Today's close so far, after a trade today, and the closes of the five
  // days before.
  void SetCloses(double today, double previous) {
    SetClosesBeforeTodaysFirstTrade(previous);
    acme->Stock.DailyRecords[0].dClose = today;
    acme->Stock.DailyRecords[0].liVolume = 100;
    acme->Stock.dLastTrade = today;
  }
  // The closes of the five days before today, which has no trade yet.
  void SetClosesBeforeTodaysFirstTrade(double previous) {
    TradeStatsC& today = acme->Stock.DailyRecords[0];
    today.Restart(today.Date);
    for (int i = 1; i <= 5; ++i) acme->Stock.DailyRecords[static_cast<std::size_t>(i)].dClose = previous;
    acme->Stock.dLastTrade = previous;
  }

  // A filled option position in near series 1 or 3 of ACME (or the index).
  TradeRecordC& AddOption(std::uint8_t kind, bool isIndex, bool isPut, std::int32_t contracts, double premium,
                          double strike, double openComm) {
    TradeRecordC& r = AddHeldOption(state, kind, "Acme Corp", isIndex ? "Index" : "ACME", isPut, contracts, premium,
                                    strike, openComm);
    r.ExpiryDate = DateC(20, 3, 5, 6);
    r.LastTradeDate = DateC(19, 3, 5, 5);
    r.OpenDate = DateC(2, 3, 5, 2);
    r.SecDate = DateC(6, 3, 5, 6);
    return r;
  }

  // A filled cash position of ACME shares.
  TradeRecordC& AddShares(std::int32_t shares, double price, double openComm = 0.0) {
    return AddHeldShares(state, "Acme Corp", "ACME", shares, price, openComm);
  }

  double& Cash() { return state.PersonalInfo->dAvailCash; }

  // Sets the time of day so that the draws of the given ranges after the next
  // reseed are the wanted values. The clock differs from the current one, as
  // a reseed at the clock of the previous one continues its draws.
  void SetNextDraws(std::initializer_list<int> ranges, std::initializer_list<int> wanted) {
    const long long previous = host.now.Hundredths();
    for (int seconds = 0; seconds < 60; ++seconds) {
      for (int hundredths = 0; hundredths < 100; ++hundredths) {
        const ClockTime time{11, 5, seconds, hundredths};
        if (time.Hundredths() == previous) continue;
        GameRandom probe;
        probe.Reseed(time);
        std::vector<int> draws;
        for (int n : ranges) draws.push_back(probe.Random(n));
        if (draws == std::vector<int>(wanted)) {
          host.now = time;
          return;
        }
      }
    }
    FAIL() << "no time of day draws the wanted values";
  }
  // The same for the first draw alone.
  void SetNextDraw(int n, int wanted) { SetNextDraws({n}, {wanted}); }
  // The fill gate opens at a draw of 2 or more out of 10.
  void OpenFillGate() { SetNextDraw(10, 5); }
  void ShutFillGate() { SetNextDraw(10, 1); }

  // The daily processing of one record.
  void Process(TradeRecordC& record) { ProcessTradeRecord(record, state, context); }
  TradeRecordC& Record(std::size_t i) { return *state.TradeRecords.at(i); }

  RecordingHost host;
  GameContext context{host};
  GameState state{context};
  CompanyC* acme = nullptr;
};
