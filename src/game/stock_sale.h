#pragma once
// The sale of shares of a stock position: by the player's sale order, a
// margin sell-out or an option settlement's cover.
#include <string>

#include "core/game_event.h"

struct RecordStep;

// Settles the sale of liSecQuantity shares of a kind-3 record at dSecPrice,
// charging the broker's commission on it: BookStockSale with that commission.
void SettleStockSale(RecordStep& step);
// Books the sale of liSecQuantity shares of a stock position at dSecPrice,
// charging the commission already in dSecComm; the record takes kind 3 for
// it. Proceeds less commission and the repaid part of the broker's loan go
// to the cash, the gain is booked, the trade goes to the stock, the ticker
// and the commentary (with the note). A partial sale leaves the rest as a
// kind-0 position (with the rest of the commission and, on margin, a new
// margin and loan) without a sale order; the caller finishes a whole sale.
// A delivery of shares for an option is reported as one.
void BookStockSale(RecordStep& step, const std::string& note, GameEventKind kind = GameEventKind::Trade);
