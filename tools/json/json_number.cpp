#include "json_number.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kWholeWrittenInFull = 9007199254740992.0;  // 2^53

// A value of at most this many binary places (the game's prices run in
// eighths) has a decimal text of as many places, written here directly.
constexpr int kBinaryPlaces = 10;
constexpr double kPlacesScale = 1 << kBinaryPlaces;

// Below these (2^51 / 10^places), by decimal places, the doubles lie less
// than half a unit of a value's last place apart, so a text of fewer places,
// a unit or more away, reads back as another double: the value's exact text
// is also its shortest round-trip text.
constexpr double kMostExactlyShortest[kBinaryPlaces + 1] = {
    2251799813685248.0, 225179981368524.8, 22517998136852.48, 2251799813685.248, 225179981368.5248, 22517998136.85248,
    2251799813.685248,  225179981.3685248, 22517998.13685248, 2251799.813685248, 225179.9813685248};

constexpr std::uint64_t kPowersOfFive[kBinaryPlaces + 1] = {1,     5,     25,     125,     625,    3125,
                                                            15625, 78125, 390625, 1953125, 9765625};

// The exact text of a value of a few binary places that is no whole number,
// when it is also the shortest; nullptr when the value is not one of those.
char* FewPlacesText(double value, char* out) {
  const double magnitude = std::fabs(value);
  const double scaled = magnitude * kPlacesScale;  // exact: a power of two
  if (!(magnitude < kMostExactlyShortest[0]) || scaled != std::trunc(scaled)) return nullptr;
  const auto units = static_cast<std::uint64_t>(scaled);
  const int places = kBinaryPlaces - std::countr_zero(units);  // 1 or more: the value is no whole number
  if (!(magnitude < kMostExactlyShortest[places])) return nullptr;
  if (value < 0) *out++ = '-';
  out = std::to_chars(out, out + kMostNumberChars, units >> kBinaryPlaces).ptr;
  *out++ = '.';
  // The fraction's binary places times 5^places: its decimal digits.
  std::uint64_t digits = (units & ((1u << kBinaryPlaces) - 1)) >> (kBinaryPlaces - places);
  digits *= kPowersOfFive[places];
  for (int i = places - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }
  return out + places;
}

}  // namespace

bool IsWrittenWhole(double value) { return std::trunc(value) == value && std::fabs(value) < kWholeWrittenInFull; }

const char* NonFiniteName(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return nullptr;
}

char* NumberText(double value, char* out) {
  if (IsWrittenWhole(value)) return std::to_chars(out, out + kMostNumberChars, static_cast<std::int64_t>(value)).ptr;
  if (char* end = FewPlacesText(value, out)) return end;
  return std::to_chars(out, out + kMostNumberChars, value).ptr;
}
