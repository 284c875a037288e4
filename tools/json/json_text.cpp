/*
 * Appends JSON strings and numbers to a caller's string, which keeps what it already holds. Both
 * string writers escape the same characters but take different input: AppendJsonString reads UTF-8
 * and copies other multi-byte characters through, while AppendJsonGameText reads Latin-1 and
 * encodes each byte from 0xA0 up as two. Utf8ToLatin1 leads back to Latin-1 and gives up at the
 * first character that has no place there.
 */
#include "json_text.h"

#include <charconv>
#include <cmath>

namespace {

constexpr double kWholeWrittenInFull = 9007199254740992.0;  // 2^53

void AppendEscape(std::string& out, unsigned code) {
  static const char kHex[] = "0123456789abcdef";
  out += "\\u00";
  out += kHex[code >> 4];
  out += kHex[code & 0xF];
}

}  // namespace

std::optional<std::string> Utf8ToLatin1(std::string_view utf8) {
  std::string latin1;
  latin1.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      latin1 += utf8[i];
      continue;
    }
    // Only the two-byte forms of U+0080 to U+00FF have a Latin-1 byte.
    if ((byte != 0xC2 && byte != 0xC3) || i + 1 >= utf8.size()) return std::nullopt;
    const auto next = static_cast<unsigned char>(utf8[++i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    latin1 += static_cast<char>(((byte & 0x03) << 6) | (next & 0x3F));
  }
  return latin1;
}

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += utf8[i];
    } else if (byte < 0x20 || byte == 0x7F) {
      AppendEscape(out, byte);
    } else if (byte == 0xC2 && i + 1 < utf8.size() &&
               static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(utf8[i + 1]) < 0xA0) {
      // The lead byte C2 leaves the second byte equal to the code point: C2 85 is U+0085. The ++i
      // skips that byte, which would otherwise be copied as well.
      AppendEscape(out, static_cast<unsigned char>(utf8[++i]));
    } else {
      out += utf8[i];
    }
  }
  out += '"';
}

void AppendJsonGameText(std::string& out, std::string_view latin1) {
  out += '"';
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || (byte >= 0x7F && byte < 0xA0)) {
      AppendEscape(out, byte);
    } else if (byte < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "\"NaN\"";
  } else if (std::isinf(value)) {
    out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  } else {
    // Whole numbers a double holds exactly are written in full (2000000,
    // not 2e+06); every other value as its shortest round-trip text.
    char text[32];
    // 2^53 itself already takes the other branch, while -0.0 counts as whole and comes out as -0.
    const bool whole = std::trunc(value) == value && std::fabs(value) < kWholeWrittenInFull;
    const auto result = whole ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
                              : std::to_chars(text, text + sizeof text, value);
    // to_chars writes no closing NUL, so the length comes from its end pointer.
    out.append(text, result.ptr);
  }
}
