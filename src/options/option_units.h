#pragma once
// Shares (or index units) of a number of contracts, and prices per unit.
#include <cstdint>

// contracts × multiplier, held within the 32-bit range.
std::int32_t OptionUnits(std::int64_t contracts, std::int64_t multiplier);

// amount / units; 0 when there are no units.
double UnitPrice(double amount, std::int64_t units);

// x to the nearest whole number, halves to the even one, held within the
// 32-bit range (0 for a value that is no number).
std::int32_t Nearest(double x);
