#pragma once
// The crossing between the game's texts, which are Latin-1 bytes, and the
// UTF-8 that JSON carries.
#include <optional>
#include <string>
#include <string_view>

// Valid UTF-8 as one of the game's texts; nothing when a character lies
// beyond U+00FF or the bytes are no valid UTF-8.
std::optional<std::string> Utf8ToLatin1(std::string_view utf8);

// One of the game's texts as UTF-8, each byte its own code point, appended.
void AppendLatin1AsUtf8(std::string& out, std::string_view latin1);
