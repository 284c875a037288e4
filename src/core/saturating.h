#pragma once
// Counters read from a file may hold any value of their width: arithmetic on
// them is done wide and the result held within the counter's range, so that
// a count near the limit neither wraps nor overflows.
#include <algorithm>
#include <cstdint>
#include <limits>

// a + b held within the 32-bit signed range.
inline std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
  using Limits = std::numeric_limits<std::int32_t>;
  // |b| is capped first, so that the wide sum cannot overflow either.
  const std::int64_t step = std::clamp<std::int64_t>(b, -(std::int64_t{1} << 33), std::int64_t{1} << 33);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(a + step, Limits::min(), Limits::max()));
}
