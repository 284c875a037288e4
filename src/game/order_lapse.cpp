/*
 * Picks the reason an unfilled order is dropped and passes it to the host as a Lapse event.
 */
#include "game/order_lapse.h"

#include "core/game_context.h"
#include "core/host.h"
#include "core/timer.h"
#include "game/record_step.h"
#include "trading/trade_record.h"

LapseReason TimeLimitLapse(const TradeRecordC& record) {
  return record.enTimeLimit == tlGoodTillCancelled ? LapseReason::TooOld : LapseReason::DayEnded;
}

LapseReason SecondaryLapse(const TradeRecordC& record, const TimerC& timer, bool lastTradeDayEnds) {
  // The time limit is tested first, so an order that is also past its last trade date reports the
  // limit.
  if (!record.SecondaryOrderValid(timer)) return TimeLimitLapse(record);
  if (lastTradeDayEnds && timer.Today.IsLaterThan(record.LastTradeDate)) return LapseReason::Expired;
  return LapseReason::NotHeld;
}

void ReportLapse(RecordStep& step, LapseReason reason) {
  GameEvent event{GameEventKind::Lapse, &step.record};
  event.lapse = reason;
  step.context.host.ReportEvent(event);
}
