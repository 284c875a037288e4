/*
 * Handles the requests that analyse, place and cancel stock orders by driving the same form models
 * as the windows. The buy and sell requests first get a filled form from a helper, then either
 * report its analysis or carry out the order. Cancelling goes through the trading account model,
 * which says whether to refuse or to ask first. Refusals leave as ProtocolError, thrown before the
 * handler writes its answer fields.
 */
#include <memory>
#include <string>

#include "core/number_text.h"
#include "forms/buy_stock_model.h"
#include "forms/sell_stock_model.h"
#include "forms/trading_account_model.h"
#include "game/game_state.h"
#include "game/position_commands.h"
#include "game/trade_record_lookup.h"
#include "serve_answers.h"
#include "serve_form.h"
#include "serve_host.h"
#include "serve_requests.h"

namespace {

// The buy form of the request's company as the window opens it, with the
// request's fields typed in.
std::unique_ptr<BuyStockModel> FilledBuyForm(ServeGame& game, const RequestFields& fields) {
  // The model comes first because the permitted field names are taken from it; those names are
  // checked before any field is typed in.
  auto model = std::make_unique<BuyStockModel>(game.session, ListedCompany(game.State(), fields));
  fields.AllowOnly(FormRequestNames(*model, {"symbol"}));
  FillForm(*model, fields);
  return model;
}

// The sell form as the trading account's Sell opens it on the request's
// position (or its refusal), with the request's fields typed in.
std::unique_ptr<SellStockModel> FilledSellForm(ServeGame& game, const RequestFields& fields) {
  const std::uint64_t id = fields.Id("id");
  const GameState& state = game.State();
  const std::string refusal = PositionCommandRefusal(state, id, PositionCommand::Sell);
  // The refusal text is the same error either way, but the code tells the client whether the id
  // matches no record or the record exists and cannot be sold now.
  if (!refusal.empty()) throw ProtocolError(refusal, FindTradeRecord(state, id) ? "refused" : "unknown-id");
  // The dereference relies on an empty refusal meaning that the record exists.
  const TradeRecordC& position = *FindTradeRecord(state, id);
  auto model = std::make_unique<SellStockModel>(game.session, position, *PositionCompany(state, position));
  fields.AllowOnly(FormRequestNames(*model, {"id"}));
  FillForm(*model, fields);
  return model;
}

}  // namespace

// Fills the form and reports its figures but never calls Buy, so no order is placed.
void AnalyseBuyRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  const auto model = FilledBuyForm(game, fields);
  w.Text("caption", model->Caption());
  FormAnswer(w, *model);
  // Held in a local so that it lives on while the analysis is written.
  const auto analysis = w.Object("analysis");
  BuyAnalysisAnswer(w, model->Analysis());
}

void BuyRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  const auto model = FilledBuyForm(game, fields);
  const ActionResult result = model->Buy();
  if (!result.bDone) throw ProtocolError(result.sMessage);
  // Takes the new order's id from the last trade record, which relies on Buy appending its record
  // at the end. The double holds ids exactly up to 2^53.
  w.Number("id", static_cast<double>(game.State().TradeRecords.back()->Serial()));
  FormAnswer(w, *model);
}

void AnalyseSellRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  const auto model = FilledSellForm(game, fields);
  w.Text("caption", model->Caption());
  FormAnswer(w, *model);
  const auto analysis = w.Object("analysis");
  SellAnalysisAnswer(w, model->Analysis(), model->Availability());
}

void SellRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  const auto model = FilledSellForm(game, fields);
  const ActionResult result = model->Sell();
  if (!result.bDone) throw ProtocolError(result.sMessage);
  // Unlike a buy, the id comes from the form, since the sale is of a position the request already
  // named.
  w.Number("id", static_cast<double>(model->PositionSerial()));
  FormAnswer(w, *model);
}

void CancelRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  fields.AllowOnly({"id"});
  const std::uint64_t id = fields.Id("id");
  TradingAccountModel account(game.session);
  account.Refresh();
  // The same CancelAsk is shown to the host and then passed to Cancel, so what is cancelled is
  // what was asked about.
  const TradingAccountModel::CancelAsk asked = account.AskCancel(id);
  switch (asked.step) {
    case TradingAccountModel::CancelAsk::Step::Gone:
      throw ProtocolError("cancel: no unfilled order has id " + IntToText(static_cast<long long>(id)), "unknown-id");
    case TradingAccountModel::CancelAsk::Step::Refuse: throw ProtocolError(asked.sText);
    case TradingAccountModel::CancelAsk::Step::Ask: break;
  }
  bool cancelled = false;
  // A "no" from the host is not an error: the request still succeeds, with "cancelled" false.
  if (game.host.Confirm(asked.sText)) {
    const ActionResult result = account.Cancel(asked);
    if (!result.bDone) throw ProtocolError(result.sMessage);
    cancelled = true;
  }
  w.Number("id", static_cast<double>(id));
  w.Flag("cancelled", cancelled);
}
