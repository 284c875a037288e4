/*
 * Serves option orders of two sorts: opening a position in a listed series, and closing out or
 * exercising one already held. Each request builds the form as its window opens it, replaces the
 * fields it was given, passing quantities and prices through the rule for leaving that field, and
 * analyses the finished form. The analyse requests stop there, while the others place that same
 * form and turn an error text into the request's error. The caption, form and analysis in an
 * answer are those from before the order was placed.
 */
#include <string>

#include "core/number_text.h"
#include "forms/stock_order_model.h"
#include "game/available_options.h"
#include "game/closing_analysis.h"
#include "game/game_state.h"
#include "game/option_entry.h"
#include "game/order_entry.h"
#include "serve_answers.h"
#include "serve_host.h"
#include "serve_order_fields.h"
#include "serve_requests.h"

namespace {

// A filled opening form with what placing and answering it need, so that both work from the same
// texts. The company is pointed to, not owned.
struct OpeningEntry {
  const CompanyC* company;  // none for the index
  std::string caption;
  OpeningOrderForm form;
  OpeningOrderAnalysis analysis;
};

// The company (none: the index) of a series on the Available Options list,
// which has the series of every company that trades options, then the
// index's.
const CompanyC* ListedSeries(GameState& state, const RequestFields& f, int number) {
  const bool index = NamesIndex(f);
  const CompanyC* company = index ? nullptr : &ListedCompany(state, f);
  AvailableOptionsList list;
  // The visible list decides, not the company's own series: one that is not on the list is
  // refused. Rows count from 1, and a row for which SeriesOfRow gives nothing is passed over.
  list.Fill(state);
  for (int row = 1; row <= static_cast<int>(list.Rows().size()); ++row) {
    const std::optional<OptionSeriesChoice> choice = AvailableOptionsList::SeriesOfRow(state, row);
    if (choice && choice->isIndex == index && choice->company == company && choice->seriesNumber == number)
      return company;
  }
  throw ProtocolError(f.Name() + ": " + (index ? std::string("the index") : company->sName) +
                      " has no option series on the Available Options list");
}

// The buy-or-sell options window as the available-options window opens it
// for the series, with each field the request gives typed in and left.
OpeningEntry FilledOpeningForm(ServeGame& game, const RequestFields& f) {
  f.AllowOnly({"symbol", "series", "action", "quantity", "premium", "limit", "fill", "time"});
  GameState& state = game.State();
  const int number = static_cast<int>(f.Whole("series", 1, kSeriesCount));
  const std::optional<std::size_t> action = f.OptionalChoice("action", {"buy", "sell"});
  if (!action) throw ProtocolError(f.Name() + ": \"action\" is missing");
  // This throws for a series that is not listed, so it has to run before OpeningOrderSeries, whose
  // result is dereferenced below without a check.
  const CompanyC* company = ListedSeries(state, f, number);
  // The action is its place in the list of choices: 0 is buy and opens a long option, 1 is sell
  // and opens a short one.
  OpeningOrderForm form = NewOpeningOrderForm(state, company, number, *action == 0 ? tkLongOption : tkShortOption);
  const OptSeriesC& series = *OpeningOrderSeries(state, form, company);
  const std::string caption =
      OpeningOrderCaption(form.isIndex, form.action, company ? company->Stock.sSymbol : kIndexSymbol, series);

  std::string restriction;
  if (const auto q = f.OptionalEntry("quantity", KeyFilter::WholeNumber, kOrderFieldLength)) {
    // The form takes the text the exit hands back, not the one typed, so the quantity analysed and
    // placed can differ from the one requested.
    const ContractQuantity exit = ContractQuantityExit(form.isIndex, *q, series.liMultiplier);
    form.quantityText = exit.fieldText;
    restriction = exit.message;
  }
  if (const auto p = f.OptionalEntry("premium", KeyFilter::Decimal, kOrderFieldLength))
    form.premiumText = PriceFieldExit(*p);
  if (const auto l = f.OptionalEntry("limit", KeyFilter::Decimal, kOrderFieldLength))
    form.limitText = PriceFieldExit(*l);
  ReadOrderTerms(f, form.fillHow, form.timeLimit);
  // Every field is read: the broker's restriction, shown on leaving the
  // quantity field, may now be shown.
  if (!restriction.empty()) game.host.ShowInformation(restriction, caption);
  // Analysed last, with every field in place. A field the request left out keeps what
  // NewOpeningOrderForm put there.
  return {company, caption, form, AnalyseOpeningOrder(state, form, company)};
}

// The window's caption, its form and its quick analysis.
void OpeningAnswer(JsonWriter& w, const OpeningEntry& entry) {
  w.Text("caption", entry.caption);
  {
    // The block ends the form object before the analysis starts, so that the two stand side by
    // side in the answer.
    const auto form = w.Object("form");
    w.Number("quantity", QuantityFromText(entry.form.quantityText));
    w.Number("premium", AmountFromText(entry.form.premiumText));
    w.Number("limit", AmountFromText(entry.form.limitText));
    AddOrderTerms(w, entry.form.fillHow, entry.form.timeLimit);
  }
  const auto analysis = w.Object("analysis");
  QuickAnalysisAnswer(w, entry.analysis.analysis, entry.analysis.status);
}

// A filled closing form. The two texts are what gets analysed and placed, and the answer's numbers
// are read back from them.
struct ClosingEntry {
  std::uint64_t id;
  std::uint8_t action;
  std::string caption;
  std::string quantityText;
  std::string premiumText;
  ClosingOrderAnalysis analysis;
};

// The closing-out and exercise window as the trading account opens it on
// the position, with the fields the request gives typed in and left.
ClosingEntry FilledClosingForm(GameState& state, const RequestFields& f, bool exercise) {
  // An exercise has no premium field, so the name is left out of its list. Both lists name their
  // type because a bare braced list cannot be an operand of the conditional.
  f.AllowOnly(exercise ? std::initializer_list<std::string_view>{"id", "quantity"}
                       : std::initializer_list<std::string_view>{"id", "quantity", "premium"});
  const std::uint64_t id = f.Id("id");
  const ClosingRequest opened = ClosingRequestFor(state, id, exercise);
  // Has to come before the reference below: without a position there is only the refusal text to
  // pass on.
  if (!opened.position) throw ProtocolError(opened.refusal);
  const TradeRecordC& position = *opened.position;
  // Opens on the full quantity and the position's own price, so a request with just an id concerns
  // the whole position. The analysis stays empty until the edits are in.
  ClosingEntry entry{id, opened.action, SecondaryOrderCaption(position, opened.action), IntToText(position.liQuantity),
                     FloatToText(position.dPrice), {}};
  if (const auto q = f.OptionalEntry("quantity", KeyFilter::WholeNumber, kOrderFieldLength))
    entry.quantityText = ClosingQuantityExit(*q, position, position.liQuantity);
  if (const auto p = f.OptionalEntry("premium", KeyFilter::Decimal, kOrderFieldLength))
    entry.premiumText = ClosingPremiumExit(*p, position);
  entry.analysis = AnalyseClosingOrder(state, id, entry.action, entry.quantityText, entry.premiumText);
  return entry;
}

void ClosingAnswer(JsonWriter& w, const ClosingEntry& entry, bool exercise) {
  w.Number("id", static_cast<double>(entry.id));
  w.Text("caption", entry.caption);
  {
    const auto form = w.Object("form");
    w.Number("quantity", QuantityFromText(entry.quantityText));
    // An exercise shows no premium, though the entry still carries the position's price into the
    // analysis and the order.
    if (!exercise) w.Number("premium", AmountFromText(entry.premiumText));
  }
  w.Number("commission", entry.analysis.result.orderCommission);
  const auto analysis = w.Object("analysis");
  QuickAnalysisAnswer(w, entry.analysis.result.analysis, entry.analysis.status);
}

// Serves four requests with two switches: exercise picks the sort of order, and place tells
// whether it is carried out or only analysed. The entry is complete before the order is placed, so
// the order gets the commission the analysis worked out, and the answer does not read the position
// again after the order may have changed it.
void ServeClosingOrder(ServeGame& game, const RequestFields& fields, JsonWriter& w, bool exercise, bool place) {
  GameState& state = game.State();
  const ClosingEntry entry = FilledClosingForm(state, fields, exercise);
  if (place) {
    const std::string error = PlaceSecondaryOrder(state, game.host, entry.id, entry.action, entry.quantityText,
                                                  entry.premiumText, entry.analysis.result.orderCommission);
    if (!error.empty()) throw ProtocolError(error);
  }
  ClosingAnswer(w, entry, exercise);
}

}  // namespace

void AnalyseOptionRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  OpeningAnswer(w, FilledOpeningForm(game, fields));
}

void OptionOrderRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  GameState& state = game.State();
  const OpeningEntry entry = FilledOpeningForm(game, fields);
  const std::string error = PlaceOpeningOrder(state, game.host, entry.form, entry.company);
  if (!error.empty()) throw ProtocolError(error);
  // The new order's record is taken to be the last one. This must stay behind the error check,
  // since after a refusal the last record would be an older one, or there might be none.
  w.Number("id", static_cast<double>(state.TradeRecords.back()->Serial()));
  OpeningAnswer(w, entry);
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
