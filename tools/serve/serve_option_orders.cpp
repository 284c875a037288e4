#include <string>

#include "forms/available_options_model.h"
#include "forms/closing_option_model.h"
#include "forms/opening_option_model.h"
#include "game/game_state.h"
#include "game/option_entry.h"
#include "game/trade_record_lookup.h"
#include "serve_answers.h"
#include "serve_form.h"
#include "serve_host.h"
#include "serve_requests.h"

namespace {

// The names an opening request gives beside its form's fields: the series
// and the menu command.
constexpr std::string_view kSymbolName = "symbol";
constexpr std::string_view kSeriesName = "series";
constexpr std::string_view kActionName = "action";
// The name a closing request gives the position by.
constexpr std::string_view kIdName = "id";

// The buy-or-sell options window as the Available Options list opens it on
// the series the request selects, with each field the request gives typed
// in and left.
std::unique_ptr<OpeningOptionModel> FilledOpeningForm(ServeGame& game, const RequestFields& f) {
  const int number = static_cast<int>(f.Whole(kSeriesName, 1, kSeriesCount));
  const std::optional<std::size_t> action = f.OptionalChoice(kActionName, {"buy", "sell"});
  if (!action) throw ProtocolError(f.Name() + ": \"action\" is missing", "missing-field");
  const CompanyC* company = NamesIndex(f) ? nullptr : &ListedCompany(game.State(), f);
  AvailableOptionsModel list(game.session);
  const ActionResult selected = list.SelectSeries(company, number);
  if (!selected.bDone) throw ProtocolError(selected.sMessage);
  auto model = std::make_unique<OpeningOptionModel>(game.session, *list.SelectedSeries(),
                                                    *action == 0 ? tkLongOption : tkShortOption);
  f.AllowOnly(FormRequestNames(*model, {kSymbolName, kSeriesName, kActionName}));
  FillForm(*model, f);
  return model;
}

// The window's caption, its form and its quick analysis.
void OpeningAnswer(JsonWriter& w, const OpeningOptionModel& model) {
  w.Text("caption", model.Caption());
  FormAnswer(w, model);
  const auto analysis = w.Object("analysis");
  QuickAnalysisAnswer(w, model.Analysis(), model.Status());
}

// The closing-out and exercise window as the trading account's Close Out or
// Exercise opens it on the position, with the fields the request gives typed
// in and left.
std::unique_ptr<ClosingOptionModel> FilledClosingForm(ServeGame& game, const RequestFields& f, bool exercise) {
  const std::uint64_t id = f.Id(kIdName);
  const ClosingRequest opened = ClosingRequestFor(game.State(), id, exercise);
  if (!opened.position)
    throw ProtocolError(opened.refusal, FindTradeRecord(game.State(), id) ? "refused" : "unknown-id");
  auto model = std::make_unique<ClosingOptionModel>(game.session, *opened.position, opened.action);
  f.AllowOnly(FormRequestNames(*model, {kIdName}));
  FillForm(*model, f);
  return model;
}

void ClosingAnswer(JsonWriter& w, const ClosingOptionModel& model) {
  w.Number("id", static_cast<double>(model.PositionSerial()));
  w.Text("caption", model.Caption());
  FormAnswer(w, model);
  w.Number("commission", model.OrderCommission());
  const auto analysis = w.Object("analysis");
  QuickAnalysisAnswer(w, model.Analysis(), model.Status());
}

void ServeClosingOrder(ServeGame& game, const RequestFields& fields, JsonWriter& w, bool exercise, bool place) {
  const std::unique_ptr<ClosingOptionModel> model = FilledClosingForm(game, fields, exercise);
  if (place) {
    const ActionResult result = model->Place();
    if (!result.bDone) throw ProtocolError(result.sMessage);
  }
  ClosingAnswer(w, *model);
}

}  // namespace

void AnalyseOptionRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  OpeningAnswer(w, *FilledOpeningForm(game, fields));
}

void OptionOrderRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  const std::unique_ptr<OpeningOptionModel> model = FilledOpeningForm(game, fields);
  const ActionResult result = model->Place();
  if (!result.bDone) throw ProtocolError(result.sMessage);
  w.Number("id", static_cast<double>(game.State().TradeRecords.back()->Serial()));
  OpeningAnswer(w, *model);
}

void AnalyseCloseOutRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  ServeClosingOrder(game, fields, w, false, false);
}
void CloseOutRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  ServeClosingOrder(game, fields, w, false, true);
}
void AnalyseExerciseRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  ServeClosingOrder(game, fields, w, true, false);
}
void ExerciseRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  ServeClosingOrder(game, fields, w, true, true);
}
