#pragma once
// The buy window: shows and drives the buy model of one company, with the
// quick analysis of what the purchase would cost with the broker's
// schedules.
#include "forms/buy_stock_model.h"
#include "ui/trading/order_form.h"

class TBuyStockForm : public TOrderForm {
  Q_OBJECT
 public:
  // openStatement shows the company's corporate statement; none leaves the
  // button disabled.
  TBuyStockForm(WindowServices& services, GameSession& session, CompanyC& company, std::function<void()> openStatement);

 protected:
  void ShowAnalysis() override;
  ActionResult Act() override;

 private:
  BuyStockModel& Model() const { return static_cast<BuyStockModel&>(OrderModel()); }
  QLineEdit* sMinMarginReqd_;
  QLineEdit* sMarginReqd2_;
  QLineEdit* sLoanCalc_;
  QLineEdit* sPurchPriceCalc_;
  QLineEdit* sFrontCommCalc_;
  QLineEdit* sTotalPaidCalc1_;
  QLineEdit* sBackCommCalc_;
  QLineEdit* sTotalPaidCalc2_;
  QLabel* sEffectivePriceCalc_;
};
