/*
 * Hands out one table of step functions, built on the first call and then shared, in which several
 * trade kinds use the same step.
 */
#include "game/option_trading.h"
#include "game/order_execution.h"

const TradeKindTable& TradeKindSteps() {
  // The entries match the kinds by position, so reordering them reroutes orders.
  static const TradeKindTable steps = {
      StockPurchaseStep,    // tkLongEquity
      BoughtOptionStep,     // tkLongOption
      WrittenOptionStep,    // tkShortOption
      StockSaleStep,        // tkSellStock
      ClosingOrderStep,     // tkClosingSale
      ClosingOrderStep,     // tkClosingPurchase
      SettlementOrderStep,  // tkCalledFrom
      SettlementOrderStep,  // tkExerciseCall
      SettlementOrderStep,  // tkPutTo
      SettlementOrderStep,  // tkExercisePut
  };
  return steps;
}
