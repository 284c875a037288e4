/*
 * Tests one stock record for a margin shortfall and settles it on the spot, from cash or by a
 * forced sale through SettleStockSale.
 */
#include "game/margin.h"

#include "core/number_text.h"
#include "game/game_state.h"
#include "game/record_step.h"
#include "game/stock_sale.h"

void WeeklyMarginCheck(RecordStep& step) {
  TradeRecordC& r = step.record;
  const StockC& stock = step.company.Stock;
  double& cash = step.state.PersonalInfo->dAvailCash;
  const double call = step.state.Broker->MarginCall(r.liQuantity, r.dPrice, stock.dLastTrade, r.dMargin);
  // Written as a negation so that a NaN also ends the check.
  if (!(call > 0)) return;

  std::string message =
      "Margin call of $ " + FloatToText(call) + " on " + IntToText(r.liQuantity) + " " + r.sSymbol + ". ";
  // A call of 500 against cash of 800 leaves 300, with margin up and loan down by 500.
  if (cash > 0 && cash >= call) {
    cash -= call;
    r.dMargin += call;
    r.dLoan -= call;
    message += "Amount taken from available cash.";
    step.context.host.ReportEvent({GameEventKind::MarginCall, &r, 0.0, call, false});
  } else {
    step.context.host.ReportEvent({GameEventKind::MarginCall, &r, 0.0, call, true});
    // Sold out at the market price, with no fill check and no fill gate.
    r.enTradeKind = tkSellStock;
    // SettleStockSale receives only the step, so the sale's details go onto its record first.
    r.SecDate = step.state.Timer->Today;
    r.liSecQuantity = r.liQuantity;
    r.dSecPrice = stock.dLastTrade;
    SettleStockSale(step);
    r.bFinished = 1;
    message += "Insufficient funds, so stock will be sold out.";
  }
  step.context.host.AddCommentary(message);
}
