#pragma once
// The daily processing of the player's option records: opening orders filled
// or lapsing, closing orders, the assignment of written options, and the
// dispatch of expiry, exercise and assignment settlement.
#include <cstdint>
#include <string>

#include "game/option_settlement.h"
#include "game/order_execution.h"

class OptSeriesC;
class TimerC;

// Fill checks: the fill premium held near the series' last premium, refused
// beyond the price limit (above it for a purchase, below it for a sale);
// when they pass they write the premium into the record.
bool OptionBuyCheck(TradeRecordC& record, const OptSeriesC& series);
bool OptionWriteCheck(TradeRecordC& record, const OptSeriesC& series);
// Closing orders (kinds 4 and 5): refused after the last trading day; within
// two days of it the premium is what the option stands in the money, taken
// from the underlying's price (the stock's market price or the index level).
bool ClosingCheck(TradeRecordC& record, const OptSeriesC& series, const TimerC& timer, double underlyingPrice);

// The underlying's current price of a record: the index's latest level or
// the stock's market price.
double UnderlyingPrice(const RecordStep& step);

// Fills of opening orders; each returns whether it filled. A purchase needs
// the cash for premium and commission ("Any part" buys what the cash
// allows); writing needs only the commission, net of the premium received.
bool FillOptionPurchase(RecordStep& step);
bool FillOptionWrite(RecordStep& step);
// Settles a closing sale or purchase of liSecQuantity contracts at dSecPrice.
void SettleOptionClose(RecordStep& step);

// A filled written option is assigned when the underlying's last completed
// day went beyond the strike (the stock's high, or the index level): above
// it for a call, below it for a put. Returns whether it was.
bool AssignmentCheck(RecordStep& step);

// The daily steps of the option kinds.
void BoughtOptionStep(RecordStep& step);     // kind 1
void WrittenOptionStep(RecordStep& step);    // kind 2
void ClosingOrderStep(RecordStep& step);     // kinds 4 and 5
void SettlementOrderStep(RecordStep& step);  // kinds 6 to 9
