#include <initializer_list>
#include <string>

#include "core/number_text.h"
#include "game/game_state.h"
#include "forms/buy_stock_model.h"
#include "forms/sell_stock_model.h"
#include "game/order_entry.h"
#include "game/trade_record_lookup.h"
#include "game/trading_account.h"
#include "serve_answers.h"
#include "serve_host.h"
#include "serve_form.h"
#include "serve_requests.h"

namespace {

// The field a buy or sell request names its company or position by, beside its form's fields.
constexpr std::string_view kBuyName = "symbol";
constexpr std::string_view kSellName = "id";

// The sell form as the trading account opens it on the position.
const TradeRecordC& SellablePosition(const GameState& state, std::uint64_t id, const char* gone) {
  const TradeRecordC* position = FindTradeRecord(state, id);
  if (!position || !IsSellablePosition(*position)) throw ProtocolError(gone);
  return *position;
}

}  // namespace

void AnalyseBuyRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  BuyStockModel model(game.session, ListedCompany(game.State(), fields));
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
  w.Number("id", static_cast<double>(state.TradeRecords.back()->Serial()));
  FormAnswer(w, model);
}

void AnalyseSellRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  const std::uint64_t id = fields.Id("id");
  GameState& state = game.State();
  const std::string gone = "analyse-sell: no stock position is held with id " + IntToText(static_cast<long long>(id));
  const TradeRecordC& position = SellablePosition(state, id, gone.c_str());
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
  const TradeRecordC& position = SellablePosition(state, id, kSalePositionGone);
  SellStockModel model(game.session, position, *PositionCompany(state, position));
  fields.AllowOnly(FormRequestNames(model, {kSellName}));
  FillForm(model, fields);
  const ActionResult result = model.Sell();
  if (!result.bDone) throw ProtocolError(result.sMessage);
  w.Number("id", static_cast<double>(id));
  FormAnswer(w, model);
}

void CancelRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  fields.AllowOnly({"id"});
  const std::uint64_t id = fields.Id("id");
  GameState& state = game.State();
  // The order is a row of the statement's unfilled grid: an opening order,
  // or the secondary order on a position.
  const AccountStatement statement = BuildAccountStatement(state);
  const AccountRow* row = nullptr;
  for (const AccountRow& unfilled : statement.unfilled) {
    if (unfilled.bHasRecord && unfilled.serial == id) row = &unfilled;
  }
  if (!row) throw ProtocolError("cancel: no unfilled order has id " + IntToText(static_cast<long long>(id)));
  const CancelQuestion question = CancelOrderQuestion(*FindTradeRecord(state, id));
  if (question.bRefused) throw ProtocolError(question.sText);
  if (!game.host.Confirm(question.sText)) {
    w.Number("id", static_cast<double>(id));
    w.Flag("cancelled", false);
    return;
  }
  const CancelResult result = CancelOrder(state, game.host, id, row->bSecondary);
  if (!result.bCancelled) throw ProtocolError(result.sMessage);
  w.Number("id", static_cast<double>(id));
  w.Flag("cancelled", true);
}
