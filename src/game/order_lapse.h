#pragma once
// An order the daily step drops unfilled, told to the host with the reason.
#include "core/game_event.h"

struct RecordStep;
class TimerC;
class TradeRecordC;

// Why an order whose days are over lapsed: a Day order at its day's end, a
// Good Till Cancelled one past its days.
LapseReason TimeLimitLapse(const TradeRecordC& record);
// Why the secondary order of a position, which the step found no longer
// good, lapsed: its days, the option's last trading day where that ends a
// closing order (`lastTradeDayEnds`), else a quantity above the position's.
LapseReason SecondaryLapse(const TradeRecordC& record, const TimerC& timer, bool lastTradeDayEnds);
// Reports the record's order as dropped, before the step finishes the record
// or falls back from its secondary order.
void ReportLapse(RecordStep& step, LapseReason reason);
