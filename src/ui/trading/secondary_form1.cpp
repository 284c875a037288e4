/*
 * Fills the shared order window for a sale. The constructor gives the base a SellStockModel, which
 * is what makes the cast in Model() valid, then adds three entries, the choices and the analysis
 * figures. From then on the base drives it: a change of the model reaches ShowAnalysis, and the
 * action button reaches Act, whose result decides whether the window closes.
 */
#include "ui/trading/secondary_form1.h"

#include "ui/frame/text_convert.h"

namespace {
constexpr int kSellHelp = 95;
}  // namespace

TSecondaryForm1::TSecondaryForm1(WindowServices& services, GameSession& session, const TradeRecordC& position,
                                 const CompanyC& company, std::function<void()> openStatement)
    : TOrderForm(services, std::make_unique<SellStockModel>(session, position, company), kSellHelp,
                 QStringLiteral("Sell"), QSize(394, 403), std::move(openStatement)) {
  // The first entry added gets the focus when the window opens, so the quantity comes first.
  AddEntry(QStringLiteral("sQuantity2"), QStringLiteral("Quantity:"), Model().Quantity());
  AddEntry(QStringLiteral("sPrice2"), QStringLiteral("Price:"), Model().Price());
  AddEntry(QStringLiteral("sPriceLimit"), QStringLiteral("Price limit:"), Model().PriceLimit());
  AddChoices();

  sPurchPriceEdit_ =
      AddReadOnly(AnalysisGrid(), QStringLiteral("sPurchPriceEdit"), QStringLiteral("- Purchase price:"));
  sPurchCommEdit_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sPurchCommEdit"), QStringLiteral("- Purchase comm:"));
  sSalePriceEdit_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sSalePriceEdit"), QStringLiteral("+ Sale price:"));
  sSaleCommEdit_ = AddReadOnly(AnalysisGrid(), QStringLiteral("sSaleCommEdit"), QStringLiteral("- Sale comm:"));
  sNetProfitEdit_ =
      AddReadOnly(AnalysisGrid(), QStringLiteral("sNetProfitEdit"), QStringLiteral("= Net profit:"), &Label10_);
  Label10_->setObjectName(QStringLiteral("Label10"));
  Label11_ = AddAnalysisLine(QStringLiteral("Label11"), true);
  // Set once here; ShowAnalysis leaves this line alone.
  Label11_->setText(ToQt(Model().Availability().sMessage));
  // Comes last: ShowAnalysis writes through the field pointers and Label10_, which have no value
  // until the lines above set them.
  QuickAnalysis();
}

void TSecondaryForm1::ShowAnalysis() {
  const SellAnalysis& a = Model().Analysis();
  ShowText(sPurchPriceEdit_, a.sPurchPriceEdit);
  ShowText(sPurchCommEdit_, a.sPurchCommEdit);
  ShowText(sSalePriceEdit_, a.sSalePriceEdit);
  ShowText(sSaleCommEdit_, a.sSaleCommEdit);
  ShowText(sNetProfitEdit_, a.sNetProfitEdit);
  Label10_->setText(ToQt(a.sNetCaption));
}

ActionResult TSecondaryForm1::Act() { return Model().Sell(); }
