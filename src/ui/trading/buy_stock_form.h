#pragma once
// The buy window: a new stock buy order for one company, with the quick
// analysis of what the purchase would cost with the broker's schedules.
#include "ui/trading/order_form.h"

class TBuyStockForm : public TOrderForm {
  Q_OBJECT
 public:
  // openStatement shows the company's corporate statement; none leaves the
  // button disabled.
  TBuyStockForm(WindowServices& services, GameSession& session, CompanyC& company,
                std::function<void()> openStatement);

  void QuickAnalysis() override;

 protected:
  OrderEntryResult PlaceOrder(const CompanyC& company) override;
  const char* CompanyGoneText() const override;

 private:
  QLineEdit* sQuantity1_;
  QLineEdit* sPrice1_;
  QLineEdit* sMargin_;
  QLineEdit* sMinMarginReqd_;
  QLineEdit* sPriceLimit_;
  QLineEdit* sMarginReqd2_;
  QLineEdit* sLoanCalc_;
  QLineEdit* sPurchPriceCalc_;
  QLineEdit* sFrontCommCalc_;
  QLineEdit* sTotalPaidCalc1_;
  QLineEdit* sBackCommCalc_;
  QLineEdit* sTotalPaidCalc2_;
  QLabel* sEffectivePriceCalc_;
};
