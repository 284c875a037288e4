#pragma once
// What the day step did, told to the host as it happens, for a host that
// keeps a record of it (serve's events); the windows keep none. Telling
// changes nothing in the game.
#include <string>

class TradeRecordC;

enum class GameEventKind {
  Trade,       // a record's trade settled: a fill, sale, close-out, exercise, assignment or cover trade
  Expiry,      // an option expired
  MarginCall,  // a margin call: `amount` the call, `soldOut` when the position was sold for it
  BankMonth,   // the bank's month end: interest and repayment
  Income,      // the month's income less expenses and tax
  YearEndTax,  // the year's capital gains tax
};

struct GameEvent {
  GameEventKind kind = GameEventKind::Trade;
  const TradeRecordC* record = nullptr;
  double gain = 0.0;    // the gain or loss booked
  double amount = 0.0;  // a margin call's amount
  bool soldOut = false;
  const std::string* note = nullptr;  // the trade's note ("to cover cash shortfall", ...), when it has one
};
