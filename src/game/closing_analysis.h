#pragma once
// The Quick Analysis of closing out or exercising an option position, and the
// market figures it reads.
#include <cstdint>
#include <string>

#include "options/quick_analysis.h"

class BrokerC;
class CompanyC;
class GameState;
class TradeRecordC;

// What the analysis reads about the position's market.
struct ClosingMarket {
  double lastPremium = 0.0;      // the series' dLastPremium
  std::string stockSymbol;       // the company's stock symbol
  double lastTrade = 0.0;        // the stock's market price
  double lastClose = 0.0;        // the stock's close of the last trading day
  double settlementLevel = 0.0;  // the index settlement level
  std::int32_t ownedShares = 0;  // shares of the stock held without a sale order
  double ownedPrice = 0.0;       // purchase price of the last of those positions
};

// The market of position X: its company (PositionCompany), its series and
// the player's stock positions in the company.
ClosingMarket ClosingMarketFor(const GameState& state, const TradeRecordC& X);

struct ClosingAnalysis {
  QuickAnalysis analysis;
  double orderCommission = 0.0;  // becomes the order's dSecComm
};

// action: tkClosingSale, tkClosingPurchase, tkExerciseCall or tkExercisePut;
// contracts and premium as entered (the premium is not used for exercise).
ClosingAnalysis ClosingQuickAnalysis(const TradeRecordC& X, std::uint8_t action, std::int32_t contracts, double premium,
                                     const ClosingMarket& market, const BrokerC& broker);
