/*
 * Books a whole or partial sale of a stock position. The shares, prices and sale commission come
 * from the trade record, and the cash, trade result, commission total, stock, ticker and report
 * are updated before a partly sold record is cut down to its rest.
 */
#include "game/stock_sale.h"

#include "game/game_state.h"
#include "game/record_step.h"
#include "trading/commission_share.h"

void SettleStockSale(RecordStep& step) {
  TradeRecordC& r = step.record;
  r.dSecComm = step.state.Broker->StockCommission(r.liSecQuantity, r.dSecPrice);
  BookStockSale(step, "");
}

void BookStockSale(RecordStep& step, const std::string& note, GameEventKind kind) {
  TradeRecordC& r = step.record;
  BrokerC& broker = *step.state.Broker;
  PersonalInfoC& personal = *step.state.PersonalInfo;
  const std::int32_t held = r.liQuantity;
  const std::int32_t sold = r.liSecQuantity;
  const std::int32_t rest = held - sold;

  r.enTradeKind = tkSellStock;
  const double commissionShare = OpeningCommissionShare(r, sold);
  double repaid = r.dMargin > 0 ? r.dLoan : 0.0;
  double restMargin = 0.0;
  double restLoan = 0.0;
  if (sold < held && r.dMargin > 0) {
    // The rest is margined again at the purchase price.
    restMargin = broker.MarginRequired(rest, r.dPrice);
    // If no margin is required for the rest, the whole old loan is repaid and the rest carries
    // neither margin nor loan.
    if (restMargin > 0) {
      restLoan = broker.LoanValue(rest, r.dPrice, restMargin);
      repaid = r.dLoan - restLoan;
    }
  }
  const double proceeds = sold * r.dSecPrice;
  // Selling 40 bought at 10 for 12, with an opening share of 4 and a sale commission of 5, gains
  // 480 - 4 - 5 - 400 = 71. Cash rises by 475 less the loan repaid, without the opening share.
  const double gain = proceeds - commissionShare - r.dSecComm - sold * r.dPrice;
  personal.dAvailCash += proceeds - r.dSecComm - repaid;

  personal.RecordTradeResult(gain);
  broker.dTotalCommission += r.dSecComm;
  step.company.Stock.RecordTrade(r.dSecPrice, sold, step.state.Timer->Today);
  r.PostToTicker(*step.state.Ticker);
  GameEvent report{kind};
  report.amount = r.dSecComm;
  r.DescribeTrade(step.context.host, note, gain, report);

  if (sold < held) {
    r.dOpenComm -= commissionShare;
    r.liQuantity = rest;
    r.bOpenFilled = 1;
    if (r.dMargin > 0) {
      r.dMargin = restMargin;
      r.dLoan = restLoan;
    }
    r.FallBack();
  }
}
