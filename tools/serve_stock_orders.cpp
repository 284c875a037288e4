/*
 * Handles the buy and sell forms and the cancelling of orders. An analyse request and the order it
 * prepares fill their form through the same function, so equal fields on an unchanged game give
 * the same form; the first then writes the analysis, while the second hands the form to the engine
 * and reports the order's id. That id is what a later sell or cancel request names. Refusals from
 * the engine become ProtocolErrors carrying its message.
 */
#include <array>
#include <string>

#include "core/number_text.h"
#include "game/game_state.h"
#include "game/order_entry.h"
#include "game/trade_record_lookup.h"
#include "game/trading_account.h"
#include "serve_answers.h"
#include "serve_host.h"
#include "serve_order_fields.h"
#include "serve_requests.h"

namespace {

// The form and analysis are copies, but company refers into the game state, so an entry must not
// be kept beyond its request.
struct BuyEntry {
  const CompanyC& company;
  BuyOrderForm form;
  BuyAnalysis analysis;
};

// The buy form as the window opens it for the company, with each field the
// request gives typed in and left, and the quick analysis after the last.
BuyEntry FilledBuyForm(const GameState& state, const RequestFields& f) {
  f.AllowOnly({"symbol", "quantity", "price", "margin", "limit", "fill", "time"});
  const CompanyC& company = ListedCompany(state, f);
  // A field the request leaves out keeps the value the new form opens with.
  BuyOrderForm form = NewBuyOrderForm(company);
  if (const auto q = f.OptionalEntry("quantity", EntryKind::WholeNumber, kOrderFieldCapacity))
    form.sQuantity = BuyQuantityExit(*q);
  if (const auto p = f.OptionalEntry("price", EntryKind::Decimal, kOrderFieldCapacity)) form.sPrice = PriceFieldExit(*p);
  if (const auto m = f.OptionalEntry("margin", EntryKind::Decimal, kOrderFieldCapacity)) form.sMargin = PriceFieldExit(*m);
  if (const auto l = f.OptionalEntry("limit", EntryKind::Decimal, kOrderFieldCapacity))
    form.sPriceLimit = PriceFieldExit(*l);
  ReadOrderTerms(f, form.enFillHow, form.enTimeLimit);
  // Runs after all the fields are in, because it works from the form's texts as the exit functions
  // left them.
  BuyAnalysis analysis = AnalyseBuyOrder(*state.Broker, form.sQuantity, form.sPrice, form.sMargin);
  // The analysis puts the least margin in place of one the purchase cannot take.
  form.sMargin = analysis.sMargin;
  return {company, form, analysis};
}

// The form holds its entries as text, and the answer gives them as numbers. The "form" object
// closes when this function returns, so what the caller writes next stands beside it.
void BuyFormAnswer(JsonWriter& w, const BuyOrderForm& form) {
  const auto shown = w.Object("form");
  w.Number("quantity", QuantityFromText(form.sQuantity));
  w.Number("price", AmountFromText(form.sPrice));
  w.Number("margin", AmountFromText(form.sMargin));
  w.Number("limit", AmountFromText(form.sPriceLimit));
  AddOrderTerms(w, form.enFillHow, form.enTimeLimit);
}

// Both position and company refer into the game state; the other members are copies.
struct SellEntry {
  const TradeRecordC& position;
  const CompanyC& company;
  SellOrderForm form;
  SellAnalysis analysis;
  SellAvailability availability;
};

// The sell form as the trading account opens it on the position, filled as
// the buy form is.
SellEntry FilledSellForm(GameState& state, const RequestFields& f, std::uint64_t id, const char* gone) {
  // The caller has already checked the allowed fields and read the id. It also supplies the
  // refusal text in gone, since analyse-sell and sell word it differently.
  const TradeRecordC* position = FindTradeRecord(state, id);
  // The null test must come first, as the second test reads the record.
  if (!position || !IsSellablePosition(*position)) throw ProtocolError(gone);
  const CompanyC& company = *PositionCompany(state, *position);
  // Needed before the quantity is read, because SellQuantityExit takes the available amount along
  // with the typed text.
  const SellAvailability availability = SellOrderAvailability(*position);
  SellOrderForm form = NewSellOrderForm(*position, company);
  if (const auto q = f.OptionalEntry("quantity", EntryKind::WholeNumber, kOrderFieldCapacity))
    form.sQuantity = SellQuantityExit(*q, *position, availability.liAvailable);
  if (const auto p = f.OptionalEntry("price", EntryKind::Decimal, kOrderFieldCapacity))
    form.sPrice = SellPriceExit(*p, *position);
  if (const auto l = f.OptionalEntry("limit", EntryKind::Decimal, kOrderFieldCapacity))
    form.sPriceLimit = SellPriceExit(*l, *position);
  ReadOrderTerms(f, form.enFillHow, form.enTimeLimit);
  const SellAnalysis analysis = AnalyseSellOrder(*state.Broker, *position, form.sQuantity, form.sPrice);
  return {*position, company, form, analysis, availability};
}

void SellFormAnswer(JsonWriter& w, const SellOrderForm& form) {
  const auto shown = w.Object("form");
  w.Number("quantity", QuantityFromText(form.sQuantity));
  w.Number("price", AmountFromText(form.sPrice));
  w.Number("limit", AmountFromText(form.sPriceLimit));
  AddOrderTerms(w, form.enFillHow, form.enTimeLimit);
}

}  // namespace

void AnalyseBuyRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  // Nothing is entered here: the filled form and its analysis are only written out.
  const BuyEntry entry = FilledBuyForm(game.State(), fields);
  w.Text("caption", BuyFormCaption(entry.company));
  BuyFormAnswer(w, entry.form);
  const auto analysis = w.Object("analysis");
  BuyAnalysisAnswer(w, entry.analysis);
}

void BuyRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  GameState& state = game.State();
  const BuyEntry entry = FilledBuyForm(state, fields);
  const OrderEntryResult result = EnterBuyOrder(state, game.host, entry.company, entry.form);
  if (!result.bAccepted) throw ProtocolError(result.sMessage);
  // Relies on the accepted order being the last trade record. The cast to double keeps ids exact
  // up to 2 to the power 53.
  w.Number("id", static_cast<double>(state.TradeRecords.back()->Serial()));
  BuyFormAnswer(w, entry.form);
}

void AnalyseSellRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  fields.AllowOnly({"id", "quantity", "price", "limit", "fill", "time"});
  const std::uint64_t id = fields.Id("id");
  // Kept in a named string so that the pointer from c_str stays valid during the call below.
  const std::string gone = "analyse-sell: no stock position is held with id " + IntToText(static_cast<long long>(id));
  const SellEntry entry = FilledSellForm(game.State(), fields, id, gone.c_str());
  w.Text("caption", SellFormCaption(entry.position));
  SellFormAnswer(w, entry.form);
  const auto analysis = w.Object("analysis");
  SellAnalysisAnswer(w, entry.analysis, entry.availability);
}

void SellRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  fields.AllowOnly({"id", "quantity", "price", "limit", "fill", "time"});
  const std::uint64_t id = fields.Id("id");
  GameState& state = game.State();
  const SellEntry entry = FilledSellForm(state, fields, id, kSalePositionGone);
  const OrderEntryResult result = EnterSellOrder(state, game.host, id, entry.company, entry.form);
  if (!result.bAccepted) throw ProtocolError(result.sMessage);
  w.Number("id", static_cast<double>(id));
  // Only the copied form is read once the order is entered, not the entry's references into the
  // state.
  SellFormAnswer(w, entry.form);
}

void CancelRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  fields.AllowOnly({"id"});
  const std::uint64_t id = fields.Id("id");
  GameState& state = game.State();
  // The order is a row of the statement's unfilled grid: an opening order,
  // or the secondary order on a position.
  const AccountStatement statement = BuildAccountStatement(state);
  // Points into statement, which therefore has to live until CancelOrder has read bSecondary. If
  // several rows carried the id, the last would be used.
  const AccountRow* row = nullptr;
  for (const AccountRow& unfilled : statement.unfilled) {
    if (unfilled.bHasRecord && unfilled.serial == id) row = &unfilled;
  }
  if (!row) throw ProtocolError("cancel: no unfilled order has id " + IntToText(static_cast<long long>(id)));
  const CancelQuestion question = CancelOrderQuestion(*FindTradeRecord(state, id));
  // An order that may not be cancelled is refused before any question is put.
  if (question.bRefused) throw ProtocolError(question.sText);
  // A "no" is a valid outcome, not an error: the request succeeds with "cancelled" false and the
  // order stays.
  if (!game.host.Confirm(question.sText)) {
    w.Number("id", static_cast<double>(id));
    w.Flag("cancelled", false);
    return;
  }
  // The id alone does not say which order is meant, so bSecondary tells an opening order from the
  // secondary one on a position.
  const CancelResult result = CancelOrder(state, game.host, id, row->bSecondary);
  if (!result.bCancelled) throw ProtocolError(result.sMessage);
  w.Number("id", static_cast<double>(id));
  w.Flag("cancelled", true);
}
