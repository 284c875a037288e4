#pragma once
// Option positions at their end: expiry, the settlement of exercises and
// assignments, the index cash settlement, and the cover steps that keep a
// settlement from leaving the player short of shares or of cash by
// exercising the player's other options, buying shares or selling stock.
#include <cstdint>
#include <string>

#include "game/order_execution.h"

inline constexpr const char* kCoverExercisedNote = "to cover exercised options";
inline constexpr const char* kCoverShortfallNote = "to cover cash shortfall";

// A position past its expiry date: a bought one loses its premium and
// commission, a written one keeps its premium less commission. Moves no cash.
void ExpireBought(RecordStep& step);
void ExpireWritten(RecordStep& step);

// Cash settlement of an exercised or assigned index option (kinds 6 to 9).
void SettleIndexOption(RecordStep& step, const std::string& note);
// Equity kinds 7 and 8: the player buys the shares at the strike.
void TakeUpShares(RecordStep& step);
// Equity kinds 6 and 9: the player delivers the shares at the strike.
void DeliverShares(RecordStep& step);

// Cover steps; step.record is the position being settled (or exercised).
// A new filled stock position of the settled contracts' shares at the strike,
// carrying the given commission.
void RecordSharesAtStrike(RecordStep& step, double commission);
// Buys at least the given number of shares, in whole hundreds, at the market.
void BuySharesToCover(RecordStep& step, std::int32_t shares);
// Exercises the record's calls (liSecQuantity set) to take up shares.
void ExerciseCallsToCover(RecordStep& step);
// While the cash is below both old and 0: exercises the player's bought
// puts on the stock, the player's in-the-money index calls or puts, or sells
// the player's cash positions of any stock.
void ExercisePutsToCover(RecordStep& step, double old);
void ExerciseIndexCallsToCover(RecordStep& step, double old);
void ExerciseIndexPutsToCover(RecordStep& step, double old);
void SellSharesForShortfall(RecordStep& step, double old);
