/*
 * Puts the buying of one company's stock on top of the general order form. The constructor makes
 * the buy model, hands it to the base form and adds the entry and analysis fields. ShowAnalysis
 * copies the model's finished texts into those fields, and Act carries out the purchase.
 */
#include "ui/trading/buy_stock_form.h"

#include "ui/frame/text_convert.h"

namespace {
constexpr int kBuyHelp = 90;
}  // namespace

// The base form owns the model from here on. Model() casts it back to BuyStockModel without a
// check, so the type made here must stay the one that Model() names.
TBuyStockForm::TBuyStockForm(WindowServices& services, GameSession& session, CompanyC& company,
                             std::function<void()> openStatement)
    : TOrderForm(services, std::make_unique<BuyStockModel>(session, company), kBuyHelp, QStringLiteral("Buy"),
                 QSize(441, 405), std::move(openStatement)) {
  AddEntry(QStringLiteral("sQuantity1"), QStringLiteral("Quantity:"), Model().Quantity());
  AddEntry(QStringLiteral("sPrice1"), QStringLiteral("Price:"), Model().Price());
  AddEntry(QStringLiteral("sMargin"), QStringLiteral("Margin:"), Model().Margin());
  sMinMarginReqd_ = AddReadOnly(EntryGrid(), QStringLiteral("sMinMarginReqd"), QStringLiteral("Min. margin req'd:"));
  AddEntry(QStringLiteral("sPriceLimit"), QStringLiteral("Price limit:"), Model().PriceLimit());
  AddChoices();

  // The signs in the captions make the lines read as one sum: margin 5,000 + loan 5,000 = purchase
  // price 10,000, + front commission 50 = 10,050, + back commission 50 = 10,100.
  sMarginReqd2_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sMarginReqd2"), QStringLiteral("+Margin:"));
  sLoanCalc_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sLoanCalc"), QStringLiteral("+Loan:"));
  sPurchPriceCalc_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sPurchPriceCalc"), QStringLiteral("=Purchase price:"));
  sFrontCommCalc_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sFrontCommCalc"), QStringLiteral("+Front comm:"));
  sTotalPaidCalc1_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sTotalPaidCalc1"), QStringLiteral("=Total paid:"));
  sBackCommCalc_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sBackCommCalc"), QStringLiteral("+Back comm:"));
  sTotalPaidCalc2_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sTotalPaidCalc2"), QStringLiteral("=Total paid:"));
  sEffectivePriceCalc_ = AddAnalysisLine(QStringLiteral("sEffectivePriceCalc"), false);
  // Must come last: the field pointers have no value until the lines above set them, and
  // ShowAnalysis writes through all of them.
  QuickAnalysis();
}

void TBuyStockForm::ShowAnalysis() {
  const BuyAnalysis& a = Model().Analysis();
  ShowText(sMinMarginReqd_, a.sMinMarginReqd);
  ShowText(sMarginReqd2_, a.sMarginReqd2);
  ShowText(sLoanCalc_, a.sLoanCalc);
  ShowText(sPurchPriceCalc_, a.sPurchPriceCalc);
  ShowText(sFrontCommCalc_, a.sFrontCommCalc);
  ShowText(sTotalPaidCalc1_, a.sTotalPaidCalc1);
  ShowText(sBackCommCalc_, a.sBackCommCalc);
  ShowText(sTotalPaidCalc2_, a.sTotalPaidCalc2);
  sEffectivePriceCalc_->setText(ToQt(a.sEffectivePriceCalc));
}

// The model's result goes back unchanged, whether the purchase was done or refused.
ActionResult TBuyStockForm::Act() { return Model().Buy(); }
