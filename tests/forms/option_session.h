#pragma once
// A game session for the option window models: one company "Acme Corp"
// (symbol ACME) trading options and a second, "Birch Ltd", trading none;
// every series listed with a strike and premium of its own; Monday 9 March,
// year 5.
#include <gtest/gtest.h>

#include <memory>

#include "game/game_session.h"
#include "game/game_state.h"
#include "market/company.h"
#include "support/held_positions.h"
#include "support/recording_host.h"

class OptionSession : public ::testing::Test {
 protected:
  OptionSession() {
    GameState& state = session.State();
    state.Timer->Today = DateC(9, 3, 5, 2);
    acme = AddCompany("Acme Corp", "ACME", true);
    birch = AddCompany("Birch Ltd", "BRCH", false);
    for (int k = 1; k <= kSeriesCount; ++k) {
      for (OptSeriesC* s : {&acme->EquityOptions.At(k), &state.IndexOptions->At(k)}) {
        s->ExpiryDate = DateC(20, 3, 5, 6);
        s->LastTradeDate = DateC(19, 3, 5, 5);
        s->dLastPremium = 1 + k / 8.0;
      }
      acme->EquityOptions.At(k).dStrike = 20 + k;
      state.IndexOptions->At(k).dStrike = 990 + k;
    }
    state.IndexStats->DailyLevels = {1000, 1000, 1000, 1000, 1000, 1000};
  }

  CompanyC* AddCompany(const char* name, const char* symbol, bool tradesOptions) {
    auto company = std::make_unique<CompanyC>(session.context);
    company->sName = name;
    company->Stock.sSymbol = symbol;
    company->ffTradesStockOptions = tradesOptions;
    for (auto& day : company->Stock.DailyRecords) day.dClose = 25;
    company->Stock.dLastTrade = 25;
    CompanyC* added = company.get();
    session.State().Companies.push_back(std::move(company));
    return added;
  }

  GameState& State() { return session.State(); }

  RecordingHost host;
  GameSession session{host};
  CompanyC* acme = nullptr;
  CompanyC* birch = nullptr;
};
