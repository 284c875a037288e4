#include "trading/commission_share.h"

#include "core/rounding.h"
#include "trading/trade_record.h"

double CommissionShare(double commission, std::int64_t whole, std::int64_t part) {
  if (whole == 0) return 0.0;
  // Multiplied before it is divided: 70 x 300 / 500 is exactly 42, where
  // 70 / 500 x 300 lands a hair above 42 and would round up to 42.05.
  return RoundUpToTwentieth(commission * static_cast<double>(part) / static_cast<double>(whole));
}

double OpeningCommissionShare(const TradeRecordC& record, std::int32_t part) {
  if (part == record.liQuantity) return record.dOpenComm;
  return CommissionShare(record.dOpenComm, record.liQuantity, part);
}
