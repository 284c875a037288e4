#include "trading/order_execution.h"

namespace {

// Kinds whose step belongs to the options and is not part of this build
// leave their records as they are.
void OptionStepNotBuilt(RecordStep&) {}

}  // namespace

const TradeKindTable& TradeKindSteps() {
  static const TradeKindTable steps = {
      StockPurchaseStep,   // tkLongEquity
      OptionStepNotBuilt,  // tkLongOption
      OptionStepNotBuilt,  // tkShortOption
      StockSaleStep,       // tkSellStock
      OptionStepNotBuilt,  // tkClosingSale
      OptionStepNotBuilt,  // tkClosingPurchase
      OptionStepNotBuilt,  // tkCalledFrom
      OptionStepNotBuilt,  // tkExerciseCall
      OptionStepNotBuilt,  // tkPutTo
      OptionStepNotBuilt,  // tkExercisePut
  };
  return steps;
}
