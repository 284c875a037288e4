#include "trading/commission_share.h"

#include "core/rounding.h"
#include "trading/trade_record.h"

double CommissionShare(double commission, std::int64_t whole, std::int64_t part) {
  if (whole == 0) return 0.0;
  return RoundUpToTwentieth(commission / static_cast<double>(whole) * static_cast<double>(part));
}

double OpeningCommissionShare(const TradeRecordC& record, std::int32_t part) {
  if (part == record.liQuantity) return record.dOpenComm;
  return CommissionShare(record.dOpenComm, record.liQuantity, part);
}
