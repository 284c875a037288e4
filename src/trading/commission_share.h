#pragma once
// How a commission paid on a whole trade is split over part of it.
#include <cstdint>

class TradeRecordC;

// The part of a commission paid on `whole` contracts or shares that belongs
// to `part` of them (commission x part / whole), rounded up to a twentieth;
// 0 when whole is 0.
double CommissionShare(double commission, std::int64_t whole, std::int64_t part);

// The share of a record's opening commission that belongs to `part` of its
// contracts or shares: all of it for the whole quantity.
double OpeningCommissionShare(const TradeRecordC& record, std::int32_t part);
