#pragma once
// What the day step did, told to the host as it happens, for a host that
// keeps a record of it (serve's events); the windows keep none. Telling
// changes nothing in the game.
#include <cstdint>
#include <string>

class TradeRecordC;

enum class GameEventKind {
  Trade,       // a record's trade settled: a fill, sale, close-out, exercise, assignment or cover trade
  Delivery,    // shares taken up (a new position) or delivered (a position's sale) by an equity option's
               // exercise or assignment: `amount` the commission paid on them
  Lapse,       // an order dropped unfilled: `lapse` says why
  Expiry,      // an option expired
  MarginCall,  // a margin call: `amount` the call, `soldOut` when the position was sold for it
  BankMonth,   // the bank's month end: interest and repayment
  Income,      // the month's income less expenses and tax
  YearEndTax,  // the year's capital gains tax
};

// Why an order was dropped unfilled.
enum class LapseReason : std::uint8_t {
  None,
  DayEnded,  // a Day order past its trading day
  TooOld,    // a Good Till Cancelled order past the days an order lives
  Expired,   // an option order past its series' expiry or last trading day
  NotHeld,   // a sale or closing order for more than the position holds
};

struct GameEvent {
  GameEventKind kind = GameEventKind::Trade;
  const TradeRecordC* record = nullptr;
  double gain = 0.0;    // the gain or loss booked
  double amount = 0.0;  // a margin call's amount
  bool soldOut = false;
  const std::string* note = nullptr;  // the trade's note ("to cover cash shortfall", ...), when it has one
  LapseReason lapse = LapseReason::None;
  std::int32_t ordered = 0;  // an opening filled in part: the quantity the order asked for
};
