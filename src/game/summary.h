#pragma once
// The game summary: date, time played, net worth and the game's totals, as
// the lines of the summary list.
#include <cstdint>
#include <string>
#include <vector>

class CompanyIndex;
class GameState;

// What the summary shows, gathered from the game.
struct SummaryFigures {
  std::string todayText;
  std::uint16_t iDaysPlayed = 0;
  std::uint16_t iWeeksPlayed = 0;
  std::uint16_t iYearsPlayed = 0;
  double dAvailCash = 0;
  double marketValue = 0;    // open long stock positions at the last close
  double purchaseValue = 0;  // the same positions at their purchase prices
  double brokerLoan = 0;     // the broker's loans on those positions
  double bankLoan = 0;
  double dGameGrossInc = 0;
  double dCapGains = 0;
  double dDivInc = 0;
  double totalCommission = 0;
  std::int16_t iProfitableTrades = 0;
  std::int16_t iBreakEvenTrades = 0;
  std::int16_t iLosingTrades = 0;
};

// Available cash plus the market value; and that total less both loans.
double SummaryTotal(const SummaryFigures& figures);
double SummaryNetWorth(const SummaryFigures& figures);

struct GameSummary {
  std::vector<std::string> lines;
  bool netWorthNegative = false;  // the list is shown in red then, else black
};

GameSummary SummaryFromFigures(const SummaryFigures& figures);
// The figures of the open game: open long stock positions (also those with a
// sale order pending) at the last completed day's close.
SummaryFigures GatherSummaryFigures(const GameState& state);
// The same with an index of the game's companies.
SummaryFigures GatherSummaryFigures(const GameState& state, const CompanyIndex& companies);
// The summary of the open game, from its figures.
GameSummary BuildSummary(const GameState& state);
