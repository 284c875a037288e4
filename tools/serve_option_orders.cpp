#include <string>

#include "core/number_text.h"
#include "game/closing_analysis.h"
#include "game/game_state.h"
#include "game/opening_analysis.h"
#include "game/option_entry.h"
#include "game/order_entry.h"
#include "game/trade_record_lookup.h"
#include "serve_answers.h"
#include "serve_host.h"
#include "serve_order_fields.h"
#include "serve_requests.h"

namespace {

struct OpeningEntry {
  const CompanyC* company;  // none for the index
  std::string caption;
  OpeningOrderForm form;
  QuickAnalysis analysis;
};

// The buy-or-sell options window as the available-options window opens it
// for the series, with each field the request gives typed in and left.
OpeningEntry FilledOpeningForm(ServeGame& game, const RequestFields& f) {
  f.AllowOnly({"symbol", "series", "action", "quantity", "premium", "limit", "fill", "time"});
  const GameState& state = game.State();
  OpeningOrderForm form;
  form.isIndex = NamesIndex(f);
  const CompanyC* company = form.isIndex ? nullptr : &ListedCompany(state, f);
  if (company && !company->ffTradesStockOptions)
    throw ProtocolError(f.Name() + ": " + company->sName + " does not trade stock options");
  form.seriesNumber = static_cast<int>(f.Whole("series", 1, kSeriesCount));
  const std::optional<std::size_t> action = f.OptionalChoice("action", {"buy", "sell"});
  if (!action) throw ProtocolError(f.Name() + ": \"action\" is missing");
  form.action = *action == 0 ? tkLongOption : tkShortOption;
  const OptSeriesC& series = (company ? company->EquityOptions : *state.IndexOptions).At(form.seriesNumber);
  const std::string symbol = company ? company->Stock.sSymbol : kIndexSymbol;
  const std::string caption = OpeningOrderCaption(form.isIndex, form.action, symbol, series);

  form.quantityText = "1";
  form.premiumText = FloatToText(series.dLastPremium);
  form.limitText = "0";
  std::string restriction;
  if (const auto q = f.OptionalEntry("quantity", EntryKind::WholeNumber, kOrderFieldCapacity)) {
    const ContractQuantity exit = ContractQuantityExit(form.isIndex, *q, series.liMultiplier);
    form.quantityText = exit.fieldText;
    restriction = exit.message;
  }
  if (const auto p = f.OptionalEntry("premium", EntryKind::Decimal, kOrderFieldCapacity))
    form.premiumText = PriceFieldExit(*p);
  if (const auto l = f.OptionalEntry("limit", EntryKind::Decimal, kOrderFieldCapacity))
    form.limitText = PriceFieldExit(*l);
  ReadOrderTerms(f, form.fillHow, form.timeLimit);
  // Every field is read: the broker's restriction, shown on leaving the
  // quantity field, may now be shown.
  if (!restriction.empty()) game.host.ShowInformation(restriction, caption);
  const QuickAnalysis analysis =
      OpeningQuickAnalysis(series, form.isIndex, form.action, QuantityFromText(form.quantityText),
                           AmountFromText(form.premiumText), OpeningAnalysisUnderlying(state, form.isIndex, company),
                           *state.Broker);
  return {company, caption, form, analysis};
}

JsonValue OpeningFormJson(const OpeningOrderForm& form) {
  JsonValue json = JsonValue::Object();
  json.Add("quantity", QuantityFromText(form.quantityText));
  json.Add("premium", AmountFromText(form.premiumText));
  json.Add("limit", AmountFromText(form.limitText));
  AddOrderTerms(json, form.fillHow, form.timeLimit);
  return json;
}

struct ClosingEntry {
  std::uint64_t id;
  std::uint8_t action;
  std::string caption;
  std::string quantityText;
  std::string premiumText;
  ClosingAnalysis analysis;
};

// The closing-out and exercise window as the trading account opens it on
// the position, with the fields the request gives typed in and left.
ClosingEntry FilledClosingForm(GameState& state, const RequestFields& f, bool exercise) {
  f.AllowOnly(exercise ? std::initializer_list<std::string_view>{"id", "quantity"}
                       : std::initializer_list<std::string_view>{"id", "quantity", "premium"});
  const std::uint64_t id = f.Id("id");
  const TradeRecordC* record = FindTradeRecord(state, id);
  // A record that is gone has no action; the lookup below refuses it.
  std::uint8_t action = tkClosingSale;
  if (record) action = exercise ? ExerciseAction(*record) : CloseOutAction(*record);
  const TradeRecordC* position = FindOptionPosition(state, id, action);
  if (!position) throw ProtocolError(kOptionPositionGone);
  ClosingEntry entry{id, action, SecondaryOrderCaption(*position, action), IntToText(position->liQuantity),
                     FloatToText(position->dPrice), {}};
  if (const auto q = f.OptionalEntry("quantity", EntryKind::WholeNumber, kOrderFieldCapacity))
    entry.quantityText = ClosingQuantityExit(*q, *position, position->liQuantity);
  if (const auto p = f.OptionalEntry("premium", EntryKind::Decimal, kOrderFieldCapacity))
    entry.premiumText = SellPriceExit(*p, *position);
  entry.analysis = ClosingQuickAnalysis(*position, action, QuantityFromText(entry.quantityText),
                                        AmountFromText(entry.premiumText), ClosingMarketFor(state, *position),
                                        *state.Broker);
  return entry;
}

JsonValue ClosingAnswer(const ClosingEntry& entry, bool exercise) {
  JsonValue json = JsonValue::Object();
  json.Add("id", entry.id);
  json.Add("caption", GameTextJson(entry.caption));
  JsonValue& form = json.Add("form", JsonValue::Object());
  form.Add("quantity", QuantityFromText(entry.quantityText));
  if (!exercise) form.Add("premium", AmountFromText(entry.premiumText));
  json.Add("commission", entry.analysis.orderCommission);
  json.Add("analysis", QuickAnalysisAnswer(entry.analysis.analysis));
  return json;
}

JsonValue ClosingRequest(ServeGame& game, const RequestFields& fields, bool exercise, bool place) {
  GameState& state = game.State();
  const ClosingEntry entry = FilledClosingForm(state, fields, exercise);
  if (place) {
    const std::string error = PlaceSecondaryOrder(state, game.host, entry.id, entry.action, entry.quantityText,
                                                  entry.premiumText, entry.analysis.orderCommission);
    if (!error.empty()) throw ProtocolError(error);
  }
  return ClosingAnswer(entry, exercise);
}

}  // namespace

JsonValue AnalyseOptionRequest(ServeGame& game, const RequestFields& fields) {
  const OpeningEntry entry = FilledOpeningForm(game, fields);
  JsonValue json = JsonValue::Object();
  json.Add("caption", GameTextJson(entry.caption));
  json.Add("form", OpeningFormJson(entry.form));
  json.Add("analysis", QuickAnalysisAnswer(entry.analysis));
  return json;
}

JsonValue OptionOrderRequest(ServeGame& game, const RequestFields& fields) {
  GameState& state = game.State();
  const OpeningEntry entry = FilledOpeningForm(game, fields);
  const std::string error = PlaceOpeningOrder(state, game.host, entry.form, entry.company);
  if (!error.empty()) throw ProtocolError(error);
  JsonValue json = JsonValue::Object();
  json.Add("id", state.TradeRecords.back()->Serial());
  json.Add("caption", GameTextJson(entry.caption));
  json.Add("form", OpeningFormJson(entry.form));
  json.Add("analysis", QuickAnalysisAnswer(entry.analysis));
  return json;
}

JsonValue AnalyseCloseOutRequest(ServeGame& game, const RequestFields& fields) {
  return ClosingRequest(game, fields, false, false);
}
JsonValue CloseOutRequest(ServeGame& game, const RequestFields& fields) {
  return ClosingRequest(game, fields, false, true);
}
JsonValue AnalyseExerciseRequest(ServeGame& game, const RequestFields& fields) {
  return ClosingRequest(game, fields, true, false);
}
JsonValue ExerciseRequest(ServeGame& game, const RequestFields& fields) {
  return ClosingRequest(game, fields, true, true);
}
