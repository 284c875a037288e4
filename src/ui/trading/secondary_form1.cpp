/*
 * Builds the window for ordering a sale from one held position, on top of TOrderForm. The exit
 * rules and the analysis work from opened_ and available_, which the constructor sets before it
 * creates the fields. It then fills the fields from NewSellOrderForm and runs the first analysis;
 * later ones are started by the base class. PlaceOrder identifies the position to the game by its
 * serial number.
 */
#include "ui/trading/secondary_form1.h"

#include "game/game_state.h"
#include "game/order_entry.h"
#include "ui/frame/text_convert.h"

namespace {
constexpr int kSellHelp = 95;
constexpr double kQuantityStep = 100;
constexpr double kPriceStep = 0.125;
constexpr const char* kCompanyGone = "This company is no longer listed, so no sale order was placed.";
}  // namespace

TSecondaryForm1::TSecondaryForm1(WindowServices& services, GameSession& session, const TradeRecordC& position,
                                 const CompanyC& company, std::function<void()> openStatement)
    : TOrderForm(services, session, company, ToQt(SellFormCaption(position)), kSellHelp, QStringLiteral("Sell"),
                 QSize(394, 403), std::move(openStatement)),
      serial_(position.Serial()),
      opened_(position),
      available_(SellOrderAvailability(position).liAvailable) {
  // The rule captures this, so it uses the quantity that was available when the window was opened.
  sQuantity2_ = AddEntry(QStringLiteral("sQuantity2"), QStringLiteral("Quantity:"), KeyFilter::WholeNumber,
                         kQuantityStep, [this](const std::string& text) {
                           return SellQuantityExit(text, opened_, available_);
                         });
  // Price and price limit share one rule, and each field gets its own copy of the lambda.
  const auto priceExit = [this](const std::string& text) { return SellPriceExit(text, opened_); };
  sPrice2_ = AddEntry(QStringLiteral("sPrice2"), QStringLiteral("Price:"), KeyFilter::Decimal, kPriceStep, priceExit);
  sPriceLimit_ = AddEntry(QStringLiteral("sPriceLimit"), QStringLiteral("Price limit:"), KeyFilter::Decimal,
                          kPriceStep, priceExit);
  AddChoices();

  sPurchPriceEdit_ =
      AddReadOnly(AnalysisGrid(), QStringLiteral("sPurchPriceEdit"), QStringLiteral("- Purchase price:"));
  sPurchCommEdit_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sPurchCommEdit"), QStringLiteral("- Purchase comm:"));
  sSalePriceEdit_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sSalePriceEdit"), QStringLiteral("+ Sale price:"));
  sSaleCommEdit_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sSaleCommEdit"), QStringLiteral("- Sale comm:"));
  // Label10_ receives the caption of this row, because QuickAnalysis replaces its text along with
  // the figure.
  sNetProfitEdit_ =
      AddReadOnly(AnalysisGrid(), QStringLiteral("sNetProfitEdit"), QStringLiteral("= Net profit:"), &Label10_);
  Label10_->setObjectName(QStringLiteral("Label10"));
  Label11_ = AddAnalysisLine(QStringLiteral("Label11"), true);
  // Set once here; later analyses leave this message as it is.
  Label11_->setText(ToQt(SellOrderAvailability(position).sMessage));

  const SellOrderForm form = NewSellOrderForm(position, company);
  SetField(sQuantity2_, form.sQuantity);
  SetField(sPrice2_, form.sPrice);
  SetField(sPriceLimit_, form.sPriceLimit);
  SetChoices(form.enFillHow, form.enTimeLimit);
  QuickAnalysis();
}

void TSecondaryForm1::QuickAnalysis() {
  if (!session_.GameIsOpen()) return;
  // Only quantity and price enter the analysis; the price limit and the choices matter first in
  // PlaceOrder.
  const SellAnalysis a = AnalyseSellOrder(*session_.State().Broker, opened_, Text(sQuantity2_), Text(sPrice2_));
  ShowStatus(a.sStatus);
  SetField(sPurchPriceEdit_, a.sPurchPriceEdit);
  SetField(sPurchCommEdit_, a.sPurchCommEdit);
  SetField(sSalePriceEdit_, a.sSalePriceEdit);
  SetField(sSaleCommEdit_, a.sSaleCommEdit);
  SetField(sNetProfitEdit_, a.sNetProfitEdit);
  Label10_->setText(ToQt(a.sNetCaption));
}

OrderEntryResult TSecondaryForm1::PlaceOrder(const CompanyC& company) {
  // Filled by position, so the three texts must keep the member order of SellOrderForm.
  const SellOrderForm form{Text(sQuantity2_), Text(sPrice2_), Text(sPriceLimit_), FillHow(), TimeLimit()};
  return EnterSellOrder(session_.State(), session_.context.host, serial_, company, form);
}

// ActionClicked shows this on the status line when ListedCompany returns null.
const char* TSecondaryForm1::CompanyGoneText() const { return kCompanyGone; }
