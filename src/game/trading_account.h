#pragma once
// The trading account statement: the orders waiting for the daily
// processing, the positions held at market value, the account's totals, the
// buttons a position offers, and the command that cancels a waiting order.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/date_format.h"

class CompanyIndex;
class GameState;
class HostInterface;
class TradeRecordC;

inline constexpr int kUnfilledColumnCount = 12;
inline constexpr int kPortfolioColumnCount = 11;
inline constexpr int kTypeColumn = 2;
inline constexpr const char* kNoUnfilledOrders = "No unfilled orders";
inline constexpr const char* kNoTrades = "No trades";
// The grids' column titles; the portfolio has all but the last.
inline constexpr const char* kAccountHeaders[kUnfilledColumnCount] = {
    "Quantity",  "Security",  "Type",   "Tr Date", "Tr Price", "Tr Value",
    "Mar Price", "Mar Value", "Series", "Strike",  "Exp Date", "Open/Second"};

// One grid row. A row stands for a record, named by its serial; the one row
// of an empty grid stands for none.
struct AccountRow {
  std::uint64_t serial = 0;
  bool bHasRecord = false;
  // The unfilled order is the secondary order on a position.
  bool bSecondary = false;
  // The portfolio rows leave the last cell empty.
  std::array<std::string, kUnfilledColumnCount> cells;
  // The dates the date and expiry cells show (the expiry of options only),
  // for a reader that wants them other than as text.
  DateC date;
  DateC expiry;
};

// Everything the statement window shows; the grids have at least one row.
struct AccountStatement {
  std::vector<AccountRow> unfilled;
  std::vector<AccountRow> portfolio;
  std::string sAvailCash;
  std::string sMVShares;
  std::string sMVOptions;
  std::string sPerCentShares;
  std::string sPerCentOptions;
  std::string sTotalDividends;
  std::string sCommOnSecurities;
  std::string sTotalCommPaid;
  std::string sProfitableTrades;
  std::string sBreakEvenTrades;
  std::string sUnprofitableTrades;
  // The sums behind the totals' texts, as the game holds them.
  double dAvailCash = 0.0;
  double dMVShares = 0.0;
  double dMVOptions = 0.0;
  double dTotalDividends = 0.0;
  double dCommOnSecurities = 0.0;
  double dTotalCommPaid = 0.0;

  bool HasUnfilledOrders() const { return !unfilled.empty() && unfilled.front().bHasRecord; }
};

// The dates in the window's form unless another format is asked for.
AccountStatement BuildAccountStatement(const GameState& state, DateFormat format = ShortDate);

// The market value of the option positions held, as the statement totals it,
// with an index of the game's companies.
double OptionsMarketValue(const GameState& state, const CompanyIndex& companies);

// A position's market price and market value, as its portfolio row shows
// them: the last completed day's close of its stock or the last premium of
// its series, and the whole position at that price.
struct PositionWorth {
  double price = 0.0;
  double value = 0.0;
};
PositionWorth PositionMarketWorth(const GameState& state, const CompanyIndex& companies, const TradeRecordC& record);

// The shares' and the options' part of a portfolio's market value, in per
// cent raised to the next 0.05; both "0" for a portfolio worth nothing.
std::array<std::string, 2> PortfolioPercentages(double shares, double options);

// Which position buttons a portfolio row's type offers.
struct PositionButtons {
  bool bSell = false;
  bool bCloseOut = false;
  bool bExercise = false;
};
PositionButtons PositionButtonsFor(const std::string& typeText);

// What the Cancel button asks before it withdraws an order: a Yes/No
// question, or for an exercise or an assignment a refusal to show.
struct CancelQuestion {
  bool bRefused = false;
  std::string sText;
};
CancelQuestion CancelOrderQuestion(const TradeRecordC& record);

// Withdraws the waiting order of a row after the player said Yes: the
// opening order finishes its record, a secondary order leaves the position
// as it was before the order. The record is found again by its serial and
// must still carry the same waiting order, since a day step may have run
// while the question was open; otherwise nothing changes and the message
// says why. A withdrawal is announced with the trade-list code.
struct CancelResult {
  bool bCancelled = false;
  std::string sMessage;
};
CancelResult CancelOrder(GameState& state, HostInterface& host, std::uint64_t serial, bool secondary);
