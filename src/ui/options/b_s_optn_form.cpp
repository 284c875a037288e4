/*
 * Runs the order window for buying or selling an option series to open a position. An
 * OpeningOrderForm is built before the window and fills its controls; from then on ReadForm makes
 * a fresh copy with what the controls hold, and the analysis and the order both work from that
 * copy. The base class calls the exit methods when a field is left and ActionButtonClick on the
 * action button. The rules for orders and field texts lie in the functions called here, not in the
 * window.
 */
#include "ui/options/b_s_optn_form.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "core/host.h"
#include "game/game_state.h"
#include "game/order_entry.h"
#include "ui/frame/radio_group.h"
#include "ui/frame/text_convert.h"
#include "ui/options/quick_analysis_view.h"

namespace {
// The settings of the two choices, in their items' order.
constexpr std::array<std::uint8_t, 2> kFillChoices{fhAllOrNone, fhAnyPart};
// An item's place in the radio group is its index here, so the order must match the base window's
// buttons: item 0 is "Day", item 1 "GTC".
constexpr std::array<std::uint8_t, 2> kTimeChoices{tlDay, tlGoodTillCancelled};

// Help topics: equity buy, equity sell, index buy, index sell.
int OpeningHelp(bool isIndex, std::uint8_t action) {
  // Selling lies 5 above buying: an equity buy gives 100, an index sale 115.
  const int sell = action == tkShortOption ? 5 : 0;
  return (isIndex ? 110 : 100) + sell;
}

QString Caption(const GameState& state, CompanyC* company, const OpeningOrderForm& form) {
  const OptSeriesC* series = OpeningOrderSeries(state, form, company);
  // A series that cannot be found leaves the window without a caption.
  if (!series) return {};
  return ToQt(OpeningOrderCaption(form.isIndex, form.action, company ? company->Stock.sSymbol : "", *series));
}

CompanyC* Underlying(const OptionSeriesChoice& series) { return series.isIndex ? nullptr : series.company; }
}  // namespace

// Hands over to the private constructor, so that the order form exists before the base class needs
// its caption and help topic, and is built only once.
TB_S_OptnForm::TB_S_OptnForm(WindowServices& services, HostInterface& host, GameState& state,
                             const OptionSeriesChoice& series, std::uint8_t action,
                             const UnderlyingWindows& underlying)
    : TB_S_OptnForm(services, host, state, Underlying(series),
                    NewOpeningOrderForm(state, Underlying(series), series.seriesNumber, action), underlying) {}

TB_S_OptnForm::TB_S_OptnForm(WindowServices& services, HostInterface& host, GameState& state, CompanyC* company,
                             const OpeningOrderForm& opened, const UnderlyingWindows& underlying)
    : TOptionOrderForm(services, Caption(state, company, opened), OpeningHelp(opened.isIndex, opened.action),
                       underlying, company),
      host_(host),
      state_(state),
      company_(company),
      opened_(opened) {
  SetFieldText(QuantityEdit(), opened_.quantityText);
  SetFieldText(PremiumEdit(), opened_.premiumText);
  SetFieldText(LimitEdit(), opened_.limitText);
  SelectSetting(FillGroup(), kFillChoices, opened_.fillHow);
  SelectSetting(TimeGroup(), kTimeChoices, opened_.timeLimit);
  ActionButton()->setText(opened_.action == tkShortOption ? QStringLiteral("Sell") : QStringLiteral("Buy"));
  // Must come after the fields are filled, since it reads them back. The base constructor could
  // not do this, as Recompute is still pure virtual there.
  Recompute();
}

OpeningOrderForm TB_S_OptnForm::ReadForm() const {
  // Starts from the opened form so that what has no control in the window, such as isIndex and
  // action, is carried along unchanged.
  OpeningOrderForm form = opened_;
  form.quantityText = FieldText(QuantityEdit());
  form.premiumText = FieldText(PremiumEdit());
  form.limitText = FieldText(LimitEdit());
  StoreSelected(FillGroup(), kFillChoices, form.fillHow);
  StoreSelected(TimeGroup(), kTimeChoices, form.timeLimit);
  return form;
}

void TB_S_OptnForm::Recompute() {
  const OpeningOrderAnalysis result = AnalyseOpeningOrder(state_, ReadForm(), company_);
  Analysis()->Show(result.analysis);
  ShowStatus(result.status);
}

void TB_S_OptnForm::QuantityExit() {
  const OptSeriesC* series = OpeningOrderSeries(state_, opened_, company_);
  const ContractQuantity exit =
      ContractQuantityExit(opened_.isIndex, FieldText(QuantityEdit()), series ? series->liMultiplier : 0);
  // The field gets its corrected text before the message is shown, and the analysis afterwards
  // reads that text.
  SetFieldText(QuantityEdit(), exit.fieldText);
  if (!exit.message.empty()) host_.ShowInformation(exit.message, "Confirm");
  Recompute();
}

void TB_S_OptnForm::PremiumExit() {
  SetFieldText(PremiumEdit(), PriceFieldExit(FieldText(PremiumEdit())));
  Recompute();
}

// Unlike the other two exits, this one tidies the field without recomputing the analysis.
void TB_S_OptnForm::LimitExit() { SetFieldText(LimitEdit(), PriceFieldExit(FieldText(LimitEdit()))); }

void TB_S_OptnForm::ActionButtonClick() {
  // An empty string means the order was placed. Any other text is the reason for refusal; the
  // window then stays open with its entries, so that they can be changed and tried again.
  const std::string refusal = PlaceOpeningOrder(state_, host_, ReadForm(), company_);
  if (refusal.empty()) {
    CloseWindow();
    return;
  }
  services_.Beep();
  ShowStatus(refusal);
}
