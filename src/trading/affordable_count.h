#pragma once
// How much of an order the cash pays for, when the cost of a count (its
// price and its own commission) grows with the count.
#include <cstdint>

// The largest count from 0 to `most` whose cost the cash covers; 0 when
// none above 0 does (and when `most` is below 1).
template <class Cost>
std::int32_t LargestAffordableCount(std::int32_t most, double cash, Cost cost) {
  std::int32_t low = 0;
  std::int32_t high = most < 0 ? 0 : most;
  while (low < high) {
    const std::int32_t middle = low + (high - low + 1) / 2;
    if (cost(middle) <= cash) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}
