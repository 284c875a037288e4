#pragma once
// A few companies built in code for the research window tests, with daily
// records that differ from day to day.
#include <memory>
#include <string>
#include <vector>

#include "core/game_context.h"
#include "market/company.h"
#include "support/recording_host.h"

struct ResearchMarket {
  RecordingHost host;
  GameContext context{host};
  std::vector<std::unique_ptr<CompanyC>> companies;

  // Day d (1 = today) trades between price + d/8 and one above, 100 x d shares.
  CompanyC& Add(const std::string& name, const std::string& symbol, double price) {
    companies.push_back(std::make_unique<CompanyC>(context));
    CompanyC& c = *companies.back();
    c.sName = name;
    c.Stock.sSymbol = symbol;
    DateC date(12, 3, 2, 2);
    for (std::size_t k = 0; k < c.Stock.DailyRecords.size(); ++k) {
      TradeStatsC& day = c.Stock.DailyRecords[k];
      day.Date = date;
      day.dLow = price + static_cast<double>(k + 1) / 8;
      day.dHigh = day.dLow + 1;
      day.dClose = day.dLow + 0.5;
      day.liVolume = static_cast<std::int32_t>(100 * (k + 1));
      date.PreviousDay();
    }
    c.Stock.dLastTrade = price;
    c.Stock.dGameStart = price - 1;
    return c;
  }
};
