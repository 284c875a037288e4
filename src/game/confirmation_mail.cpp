#include "game/confirmation_mail.h"

#include "trading/trade_record.h"

namespace {

bool OpeningMailDue(const TradeRecordC& r) {
  return r.bOpenFilled == 1 && r.bFinished == 0 && r.enTradeKind <= tkShortOption &&
         r.bOpenMailed == 0;
}

// An exercise or assignment is mailed only when it settled before expiry;
// one that lapsed with the option was handled by the expiry itself.
bool ClosingMailDue(const TradeRecordC& r) {
  if (r.bOpenFilled != 1 || r.bFinished != 1 || r.liQuantity != r.liSecQuantity ||
      r.bSecMailed != 0)
    return false;
  if (r.enTradeKind >= tkSellStock && r.enTradeKind <= tkClosingPurchase) return true;
  return r.enTradeKind >= tkCalledFrom && r.enTradeKind <= tkExercisePut &&
         r.ExpiryDate.IsLaterThan(r.SecDate);
}

}  // namespace

std::vector<TradeRecordC*> DispatchConfirmationMail(
    std::vector<std::unique_ptr<TradeRecordC>>& records) {
  std::vector<TradeRecordC*> mailed;
  for (const auto& record : records) {
    if (OpeningMailDue(*record)) {
      record->bOpenMailed = 1;
      mailed.push_back(record.get());
    } else if (ClosingMailDue(*record)) {
      record->bSecMailed = 1;
      mailed.push_back(record.get());
    }
  }
  return mailed;
}
