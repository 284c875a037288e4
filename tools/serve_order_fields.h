#pragma once
// What the option order windows' choices take.
#include <array>
#include <cstddef>
#include <cstdint>

#include "json_writer.h"
#include "forms/setting_choices.h"
#include "serve_fields.h"
#include "trading/trade_record.h"

inline constexpr std::array<Choice<std::uint8_t>, 2> kFillChoices{{{"AON", fhAllOrNone}, {"Any part", fhAnyPart}}};
inline constexpr std::array<Choice<std::uint8_t>, 2> kTimeChoices{{{"Day", tlDay}, {"GTC", tlGoodTillCancelled}}};

// The fill instructions ("fill") and the time limit ("time") where the
// request gives them.
void ReadOrderTerms(const RequestFields& fields, std::uint8_t& fillHow, std::uint8_t& timeLimit);
// The same two as an order form's answer shows them.
void AddOrderTerms(JsonWriter& form, std::uint8_t fillHow, std::uint8_t timeLimit);
