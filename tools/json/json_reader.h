#pragma once
// Reads one JSON text (RFC 8259) into a JsonValue. Strict: one value and
// nothing after it but blanks, strings of valid UTF-8, no duplicate keys in
// an object, numbers that fit a double, and nesting at most
// kJsonMostDepth deep, so that no input can exhaust the stack.
#include <optional>
#include <string>
#include <string_view>

#include "json_value.h"

inline constexpr int kJsonMostDepth = 32;

// The value, or nothing with the error: what was wrong and at which
// character (counted from 1).
std::optional<JsonValue> ParseJson(std::string_view text, std::string& error);
