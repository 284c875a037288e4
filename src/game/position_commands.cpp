/*
 * Decides whether a position command may act on a record. The checks run from the record's
 * existence through its state to its kind, and the first that fails supplies the text.
 */
#include "game/position_commands.h"

#include "game/trade_record_lookup.h"
#include "trading/trade_record.h"

namespace {
const char* Verb(PositionCommand command) {
  switch (command) {
    case PositionCommand::Sell: return "sell";
    case PositionCommand::CloseOut: return "close out";
    case PositionCommand::Exercise: return "exercise";
  }
  return "";
}
}  // namespace

std::string PositionCommandRefusal(const GameState& state, std::uint64_t serial, PositionCommand command) {
  const TradeRecordC* record = FindTradeRecord(state, serial);
  if (!record) return "The trading account holds no order or position with this id.";
  const std::uint8_t kind = PositionKind(record->enTradeKind);
  const bool stock = kind == tkLongEquity;
  // Tested before bOpenFilled: a buy order that lapsed unfilled is also marked finished, and gets
  // the no-longer-held text.
  if (record->bFinished) {
    return stock || command == PositionCommand::Sell
               ? kStockPositionGone
               : "This option position is no longer held, so no order was placed.";
  }
  if (!record->bOpenFilled)
    return std::string("This order has not been filled yet, so there is no position to ") + Verb(command) + ".";
  if (command == PositionCommand::Sell) {
    return stock ? "" : "This is an option position: options are closed out or exercised, not sold.";
  }
  if (stock)
    return std::string("This is a stock position: stock is sold, not ") +
           (command == PositionCommand::CloseOut ? "closed out." : "exercised.");
  // Only filled, unfinished option positions get here, with CloseOut or Exercise. CloseOut passes
  // for bought and written options alike.
  if (command == PositionCommand::Exercise && kind != tkLongOption)
    return "Only bought options can be exercised; the market decides when written options are assigned.";
  return "";
}
