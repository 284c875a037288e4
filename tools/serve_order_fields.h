#pragma once
// What the order windows' entry fields and choices take.
#include <array>
#include <cstddef>
#include <cstdint>

#include "pref_choices.h"
#include "trading/trade_record.h"

// Every entry field of the stock and option order windows holds at most
// seven characters.
inline constexpr std::size_t kOrderFieldCapacity = 7;

inline constexpr std::array<Choice<std::uint8_t>, 2> kFillChoices{{{"AON", fhAllOrNone}, {"Any part", fhAnyPart}}};
inline constexpr std::array<Choice<std::uint8_t>, 2> kTimeChoices{{{"Day", tlDay}, {"GTC", tlGoodTillCancelled}}};
