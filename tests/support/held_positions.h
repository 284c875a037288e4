#pragma once
// Filled positions put straight into a game's trade list, for the tests of
// what acts on positions. An index option is named "Index" in both texts.
#include <memory>
#include <string>

#include "game/game_state.h"
#include "trading/trade_record.h"

inline TradeRecordC& AddHeldShares(GameState& state, const std::string& name, const std::string& symbol,
                                   std::int32_t shares, double price, double openComm = 0.0) {
  auto r = std::make_unique<TradeRecordC>();
  r->enTradeKind = tkLongEquity;
  r->bOpenFilled = 1;
  r->sSecurity = name;
  r->sSymbol = symbol;
  r->liQuantity = shares;
  r->dPrice = price;
  r->dOpenComm = openComm;
  TradeRecordC& ref = *r;
  state.TradeRecords.push_back(std::move(r));
  return ref;
}

// In near series 1 (calls) or 3 (puts), 100 shares or units a contract, GTC;
// the dates are the caller's.
inline TradeRecordC& AddHeldOption(GameState& state, std::uint8_t kind, const std::string& name,
                                   const std::string& symbol, bool isPut, std::int32_t contracts, double premium,
                                   double strike, double openComm) {
  auto r = std::make_unique<TradeRecordC>();
  const bool isIndex = symbol == "Index";
  r->enTradeKind = kind;
  r->bOpenFilled = 1;
  r->sSecurity = isIndex ? "Index" : name;
  r->sSymbol = symbol;
  r->bIsIndex = isIndex ? 1 : 0;
  r->bIsPut = isPut ? 1 : 0;
  r->liQuantity = contracts;
  r->dPrice = premium;
  r->dStrike = strike;
  r->dOpenComm = openComm;
  r->liMultiplier = 100;
  r->iSeries = isPut ? 3 : 1;
  r->enTimeLimit = tlGoodTillCancelled;
  TradeRecordC& ref = *r;
  state.TradeRecords.push_back(std::move(r));
  return ref;
}
