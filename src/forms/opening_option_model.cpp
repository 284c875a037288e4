/*
 * Drives a new option order from the form it opened with: the fields and choices start from
 * opened_, and Form lays their present values over a copy of it for both Analyse and Place. A cut
 * quantity takes two steps, as QuantityExit stores the broker's message and FieldLeft shows it
 * once the field holds the new text.
 */
#include "forms/opening_option_model.h"

#include "core/host.h"
#include "forms/order_terms.h"
#include "forms/stock_order_model.h"
#include "game/game_session.h"
#include "game/order_entry.h"
#include "market/company.h"
#include "options/opt_series.h"

namespace {
constexpr double kQuantityStep = 1;
constexpr double kPriceStep = 0.125;
// The caption of the broker's restriction.
constexpr const char* kRestrictionCaption = "Confirm";

// A null company is how the rest of the model carries an index option.
CompanyC* Underlying(const OptionSeriesChoice& series) { return series.isIndex ? nullptr : series.company; }

std::string OpenedCaption(const GameState& state, const CompanyC* company, const OpeningOrderForm& form) {
  const OptSeriesC* series = OpeningOrderSeries(state, form, company);
  if (!series) return {};
  return OpeningOrderCaption(form.isIndex, form.action, company ? company->Stock.sSymbol : "", *series);
}

EntryRule OrderEntry(KeyFilter filter, double step, std::function<std::string(const std::string&)> exit) {
  return EntryRule{kOrderFieldLength, filter, step, std::move(exit)};
}
}  // namespace

// opened_ is built from company_, and caption_ from both. Members are initialised in the order the
// class declares them, so that order must stay company_, opened_, caption_.
OpeningOptionModel::OpeningOptionModel(GameSession& session, const OptionSeriesChoice& series, std::uint8_t action)
    : session_(session),
      company_(Underlying(series)),
      opened_(NewOpeningOrderForm(session.State(), company_, series.seriesNumber, action)),
      caption_(OpenedCaption(session.State(), company_, opened_)) {
  quantity_ = &AddField(
      "quantity",
      OrderEntry(KeyFilter::WholeNumber, kQuantityStep, [this](const std::string& text) { return QuantityExit(text); }),
      opened_.quantityText);
  premium_ = &AddField("premium", OrderEntry(KeyFilter::Decimal, kPriceStep, PriceFieldExit), opened_.premiumText);
  priceLimit_ = &AddField("limit", OrderEntry(KeyFilter::Decimal, kPriceStep, PriceFieldExit), opened_.limitText);
  const OrderTermChoice fill = FillChoice(opened_.fillHow);
  fillHow_ = &AddChoice(fill.name, fill.title, fill.items, fill.selected);
  const OrderTermChoice time = TimeChoice(opened_.timeLimit);
  timeLimit_ = &AddChoice(time.name, time.title, time.items, time.selected);
  Analyse();
}

std::string OpeningOptionModel::QuantityExit(const std::string& text) {
  const OptSeriesC* series = OpeningOrderSeries(session_.State(), opened_, company_);
  // Without a series the multiplier is passed as 0. The message is only kept here, because Leave
  // has not yet stored the returned text.
  ContractQuantity exit = ContractQuantityExit(opened_.isIndex, text, series ? series->liMultiplier : 0);
  restriction_ = std::move(exit.message);
  return exit.fieldText;
}

void OpeningOptionModel::FieldLeft(EntryField& field) {
  if (&field == quantity_ && !restriction_.empty()) {
    // The restriction is read with the cut quantity already in its field.
    Changed();
    // Moved to a local so that the text stays unchanged while it is shown, then cleared because a
    // moved-from string has no certain content.
    const std::string message = std::move(restriction_);
    restriction_.clear();
    session_.context.host.ShowInformation(message, kRestrictionCaption);
  }
  // The limit takes no part in the analysis.
  if (&field != priceLimit_) Analyse();
}

OpeningOrderForm OpeningOptionModel::Form() const {
  // Starting from the copy carries over what has no field here, such as isIndex and action.
  OpeningOrderForm form = opened_;
  form.quantityText = quantity_->Text();
  form.premiumText = premium_->Text();
  form.limitText = priceLimit_->Text();
  form.fillHow = FillHowOf(*fillHow_);
  form.timeLimit = TimeLimitOf(*timeLimit_);
  return form;
}

void OpeningOptionModel::Analyse() {
  if (!session_.GameIsOpen()) return;
  OpeningOrderAnalysis result = AnalyseOpeningOrder(session_.State(), Form(), company_);
  analysis_ = std::move(result.analysis);
  ++analyses_;
  SetStatus(std::move(result.status));
}

ActionResult OpeningOptionModel::Place() {
  // An empty refusal means the order was placed. Otherwise the same message goes to the status
  // line and to the caller, and Changed is needed because SetStatus is quiet.
  const std::string refusal = PlaceOpeningOrder(session_.State(), session_.context.host, Form(), company_);
  if (refusal.empty()) return {true, {}};
  session_.context.host.Beep();
  SetStatus(refusal);
  Changed();
  return {false, refusal};
}
