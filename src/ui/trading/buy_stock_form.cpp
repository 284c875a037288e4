/*
 * Builds the window for ordering a purchase of one company's stock on top of TOrderForm, which
 * supplies the layout, buttons, focus handling and status line. The constructor creates the entry
 * and analysis fields, fills them from NewBuyOrderForm and runs a first analysis. Later analyses
 * are started by the base class, after Enter or when the player leaves an entry field. The texts
 * in the fields are the working state: QuickAnalysis and PlaceOrder read them afresh on each call.
 */
#include "ui/trading/buy_stock_form.h"

#include "game/game_state.h"
#include "game/order_entry.h"
#include "ui/frame/text_convert.h"

namespace {
constexpr int kBuyHelp = 90;
constexpr double kQuantityStep = 100;
constexpr double kPriceStep = 0.125;
constexpr double kMarginStep = 100;
constexpr const char* kCompanyGone = "This company is no longer listed, so no order was placed.";
}  // namespace

TBuyStockForm::TBuyStockForm(WindowServices& services, GameSession& session, CompanyC& company,
                             std::function<void()> openStatement)
    : TOrderForm(services, session, company, ToQt(BuyFormCaption(company)), kBuyHelp, QStringLiteral("Buy"),
                 QSize(441, 405), std::move(openStatement)) {
  sQuantity1_ = AddEntry(QStringLiteral("sQuantity1"), QStringLiteral("Quantity:"), KeyFilter::WholeNumber,
                         kQuantityStep, BuyQuantityExit);
  sPrice1_ = AddEntry(QStringLiteral("sPrice1"), QStringLiteral("Price:"), KeyFilter::Decimal, kPriceStep,
                      PriceFieldExit);
  sMargin_ = AddEntry(QStringLiteral("sMargin"), QStringLiteral("Margin:"), KeyFilter::Decimal, kMarginStep,
                      PriceFieldExit);
  // Read-only, yet placed in the entry grid, so that it takes the row between Margin and Price
  // limit. Rows follow the order of these calls.
  sMinMarginReqd_ = AddReadOnly(EntryGrid(), QStringLiteral("sMinMarginReqd"), QStringLiteral("Min. margin req'd:"));
  sPriceLimit_ = AddEntry(QStringLiteral("sPriceLimit"), QStringLiteral("Price limit:"), KeyFilter::Decimal,
                          kPriceStep, PriceFieldExit);
  AddChoices();

  sMarginReqd2_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sMarginReqd2"), QStringLiteral("+Margin:"));
  sLoanCalc_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sLoanCalc"), QStringLiteral("+Loan:"));
  sPurchPriceCalc_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sPurchPriceCalc"), QStringLiteral("=Purchase price:"));
  sFrontCommCalc_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sFrontCommCalc"), QStringLiteral("+Front comm:"));
  sTotalPaidCalc1_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sTotalPaidCalc1"), QStringLiteral("=Total paid:"));
  sBackCommCalc_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sBackCommCalc"), QStringLiteral("+Back comm:"));
  sTotalPaidCalc2_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sTotalPaidCalc2"), QStringLiteral("=Total paid:"));
  // With false the line goes under the group instead of inside it.
  sEffectivePriceCalc_ = AddAnalysisLine(QStringLiteral("sEffectivePriceCalc"), false);

  // Fields and choices must all exist by now, since the calls below use their pointers unchecked.
  const BuyOrderForm form = NewBuyOrderForm(company);
  SetField(sQuantity1_, form.sQuantity);
  SetField(sPrice1_, form.sPrice);
  SetField(sMargin_, form.sMargin);
  SetField(sPriceLimit_, form.sPriceLimit);
  SetChoices(form.enFillHow, form.enTimeLimit);
  QuickAnalysis();
}

void TBuyStockForm::QuickAnalysis() {
  // The broker is dereferenced below, so nothing is computed without an open game.
  if (!session_.GameIsOpen()) return;
  const BuyAnalysis a = AnalyseBuyOrder(*session_.State().Broker, Text(sQuantity1_), Text(sPrice1_), Text(sMargin_));
  ShowStatus(a.sStatus);
  // Margin is the one input written back: the text the analysis returns replaces the typed one,
  // and PlaceOrder later reads that.
  SetField(sMargin_, a.sMargin);
  SetField(sMinMarginReqd_, a.sMinMarginReqd);
  SetField(sMarginReqd2_, a.sMarginReqd2);
  SetField(sLoanCalc_, a.sLoanCalc);
  SetField(sPurchPriceCalc_, a.sPurchPriceCalc);
  SetField(sFrontCommCalc_, a.sFrontCommCalc);
  SetField(sTotalPaidCalc1_, a.sTotalPaidCalc1);
  SetField(sBackCommCalc_, a.sBackCommCalc);
  SetField(sTotalPaidCalc2_, a.sTotalPaidCalc2);
  sEffectivePriceCalc_->setText(ToQt(a.sEffectivePriceCalc));
}

OrderEntryResult TBuyStockForm::PlaceOrder(const CompanyC& company) {
  // Filled by position, with four texts in a row, so the order must match the members of
  // BuyOrderForm.
  const BuyOrderForm form{Text(sQuantity1_), Text(sPrice1_), Text(sMargin_), Text(sPriceLimit_), FillHow(),
                          TimeLimit()};
  return EnterBuyOrder(session_.State(), session_.context.host, company, form);
}

const char* TBuyStockForm::CompanyGoneText() const { return kCompanyGone; }
