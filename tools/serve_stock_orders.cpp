/*
 * Serves the buying and selling of stock and the cancelling of orders by working the form models
 * instead of changing the game state itself. A buy starts from a listed company and a sale from a
 * held position: the model is opened on it, the request's field names are checked, the form is
 * filled, and then either its analysis is written or the order is placed. A refusal by a model is
 * thrown as the request's error. Cancelling goes through the trading account's model and puts its
 * question to the host first.
 */
#include <initializer_list>
#include <string>

#include "core/number_text.h"
#include "game/game_state.h"
#include "forms/buy_stock_model.h"
#include "forms/sell_stock_model.h"
#include "forms/trading_account_model.h"
#include "game/order_entry.h"
#include "game/position_commands.h"
#include "game/trade_record_lookup.h"
#include "serve_answers.h"
#include "serve_host.h"
#include "serve_form.h"
#include "serve_requests.h"

namespace {

// The field a buy or sell request names its company or position by, beside its form's fields.
constexpr std::string_view kBuyName = "symbol";
constexpr std::string_view kSellName = "id";

// The position the trading account's Sell opens the sell form on; its
// refusal otherwise.
const TradeRecordC& SellablePosition(const GameState& state, std::uint64_t id) {
  // An empty text means the sale is allowed. The test has to come before the lookup, whose result
  // is dereferenced without a check.
  const std::string refusal = PositionCommandRefusal(state, id, PositionCommand::Sell);
  if (!refusal.empty()) throw ProtocolError(refusal);
  return *FindTradeRecord(state, id);
}

}  // namespace

void AnalyseBuyRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  BuyStockModel model(game.session, ListedCompany(game.State(), fields));
  // The names allowed depend on the model, so it is built before they are checked.
  fields.AllowOnly(FormRequestNames(model, {kBuyName}));
  FillForm(model, fields);
  w.Text("caption", model.Caption());
  FormAnswer(w, model);
  const auto analysis = w.Object("analysis");
  BuyAnalysisAnswer(w, model.Analysis());
}

void BuyRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  GameState& state = game.State();
  BuyStockModel model(game.session, ListedCompany(state, fields));
  fields.AllowOnly(FormRequestNames(model, {kBuyName}));
  FillForm(model, fields);
  const ActionResult result = model.Buy();
  if (!result.bDone) throw ProtocolError(result.sMessage);
  // The new order is taken to be the last trade record, which is why this comes after the test of
  // bDone.
  w.Number("id", static_cast<double>(state.TradeRecords.back()->Serial()));
  FormAnswer(w, model);
}

void AnalyseSellRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  // Read ahead of the check on names, since the id decides which position the model opens on.
  const std::uint64_t id = fields.Id("id");
  GameState& state = game.State();
  const TradeRecordC& position = SellablePosition(state, id);
  SellStockModel model(game.session, position, *PositionCompany(state, position));
  fields.AllowOnly(FormRequestNames(model, {kSellName}));
  FillForm(model, fields);
  w.Text("caption", model.Caption());
  FormAnswer(w, model);
  const auto analysis = w.Object("analysis");
  SellAnalysisAnswer(w, model.Analysis(), model.Availability());
}

void SellRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  const std::uint64_t id = fields.Id("id");
  GameState& state = game.State();
  const TradeRecordC& position = SellablePosition(state, id);
  SellStockModel model(game.session, position, *PositionCompany(state, position));
  fields.AllowOnly(FormRequestNames(model, {kSellName}));
  FillForm(model, fields);
  const ActionResult result = model.Sell();
  if (!result.bDone) throw ProtocolError(result.sMessage);
  // The id of the position being sold, as the request gave it, where a buy answers with the id of
  // a new record.
  w.Number("id", static_cast<double>(id));
  FormAnswer(w, model);
}

void CancelRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  fields.AllowOnly({"id"});
  const std::uint64_t id = fields.Id("id");
  TradingAccountModel account(game.session);
  // The model is made anew for this request, so it is refreshed before it is asked about an order.
  account.Refresh();
  const TradingAccountModel::CancelAsk asked = account.AskCancel(id);
  // Only Ask goes on; the other two steps throw before any question is put.
  switch (asked.step) {
    case TradingAccountModel::CancelAsk::Step::Gone:
      throw ProtocolError("cancel: no unfilled order has id " + IntToText(static_cast<long long>(id)));
    case TradingAccountModel::CancelAsk::Step::Refuse: throw ProtocolError(asked.sText);
    case TradingAccountModel::CancelAsk::Step::Ask: break;
  }
  bool cancelled = false;
  // The host replies with the Yes or No the request carries. A No is not an error: the answer has
  // cancelled false, and the question is listed with it.
  if (game.host.Confirm(asked.sText)) {
    const ActionResult result = account.Cancel(asked);
    if (!result.bDone) throw ProtocolError(result.sMessage);
    cancelled = true;
  }
  w.Number("id", static_cast<double>(id));
  w.Flag("cancelled", cancelled);
}
