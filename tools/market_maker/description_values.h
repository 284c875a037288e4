#pragma once
// The value forms of the market description: numbers, dates, industry names
// and flag words. Each returns nothing and sets an error text on bad input.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/date.h"

// Words separated by blanks or commas.
std::vector<std::string> SplitWords(const std::string& text);

std::optional<double> ParseReal(const std::string& text, std::string& error);
std::optional<std::int64_t> ParseWhole(const std::string& text, std::string& error);
// A random seed, 0 .. 4294967295.
std::optional<std::uint32_t> ParseSeed(const std::string& text, std::string& error);
// Exactly `count` reals separated by blanks.
std::optional<std::vector<double>> ParseReals(const std::string& text, std::size_t count, std::string& error);

// "14 Mar 5": a valid day of the game calendar; the weekday is left at 0
// for the caller to fill in.
std::optional<DateC> ParseDayMonthYear(const std::vector<std::string>& words, std::string& error);
// "Fri 14 Mar 5".
std::optional<DateC> ParseDateWithWeekday(const std::string& text, std::string& error);
// "14 Mar 5" on or before `newest`, with the weekday counted back from it.
std::optional<DateC> ParseDateBefore(const std::string& text, const DateC& newest, std::string& error);

// An industry by its name (any case) or its code 0..17.
std::optional<std::uint8_t> ParseIndustry(const std::string& text, std::string& error);
