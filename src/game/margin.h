#pragma once
// Margin positions: once a week a margined stock position's loan is compared
// with what the position still supports at the market price. A shortfall is
// taken from the cash or, when the cash does not cover it, settled by selling
// the whole position at once at the market price.
struct RecordStep;

// The weekly check of one filled, unfinished kind-0 record: a call paid moves
// money from the loan to the margin; a call not paid sells the position out
// and finishes the record. The margin-call line goes to the commentary after
// the sale's own line.
void WeeklyMarginCheck(RecordStep& step);
