#pragma once
// The pieces of JSON text that every writer of the tools shares: strings and
// numbers, and the conversion between the game's Latin-1 texts and the UTF-8
// that JSON carries.
#include <optional>
#include <string>
#include <string_view>

// Valid UTF-8 as one of the game's texts, which are Latin-1 bytes; nothing
// when a character lies beyond U+00FF or the bytes are no valid UTF-8.
std::optional<std::string> Utf8ToLatin1(std::string_view utf8);

// A quoted JSON string of valid UTF-8: quotes and backslashes escaped, and
// the control characters (U+0000 to U+001F, U+007F to U+009F) as \u00XX.
void AppendJsonString(std::string& out, std::string_view utf8);
// The same string of one of the game's Latin-1 texts, each byte written as
// its code point.
void AppendJsonGameText(std::string& out, std::string_view latin1);
// The shortest text that reads back as the same double, whole numbers up to
// 2^53 in plain digits; NaN and the
// infinities, which JSON has no number for, as the strings "NaN",
// "Infinity" and "-Infinity".
void AppendJsonNumber(std::string& out, double value);
