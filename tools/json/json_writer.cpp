/*
 * Writes JSON straight into a RapidJSON buffer, without building a tree first. The keyed methods
 * write a key and then its value, the Item methods a value alone, as an array needs. The nested
 * Writer adds token writers that let RapidJSON's Prefix put the comma or colon, push their bytes
 * onto the stream themselves and finish a value with EndValue. Close ends the innermost open
 * level, whose kind the caller must name.
 */
#include "json_writer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>

namespace {

// The writer's stack of open objects and arrays takes its room from here,
// so that a writer costs no allocator of its own.
rapidjson::CrtAllocator gLevelAllocator;

rapidjson::SizeType Length(std::string_view text) { return static_cast<rapidjson::SizeType>(text.size()); }

// The letter after the backslash of an ASCII character a JSON string
// escapes: 'u' for one written as \u00XX; 0 for one that stands as it is.
constexpr auto kEscapes = [] {
  // Starts as all zeros, so every character not set below stands as it is, 0x7F included.
  std::array<char, 0x80> escapes{};
  for (int c = 0; c < 0x20; ++c) escapes[c] = 'u';
  // The named escapes come after the loop because they replace its 'u'.
  escapes['\b'] = 'b';
  escapes['\t'] = 't';
  escapes['\n'] = 'n';
  escapes['\f'] = 'f';
  escapes['\r'] = 'r';
  escapes['"'] = '"';
  escapes['\\'] = '\\';
  return escapes;
}();

// The most bytes one Latin-1 byte takes in a JSON string: \u00XX.
constexpr std::size_t kMostEscapedBytes = 6;

}  // namespace

JsonWriter::JsonWriter(rapidjson::StringBuffer& out) : writer_(out, &gLevelAllocator) {}

// Copies the key unescaped, so it must hold no quote, backslash or control character; the assert
// that checks this is gone under NDEBUG. No EndValue follows, since a key is only half a member.
void JsonWriter::Writer::OwnKey(std::string_view key) {
  assert(std::none_of(key.begin(), key.end(), [](char c) { return c == '"' || c == '\\' || c < ' '; }));
  Prefix(rapidjson::kStringType);
  char* at = os_->Push(key.size() + 2);
  at[0] = '"';
  std::memcpy(at + 1, key.data(), key.size());
  at[key.size() + 1] = '"';
}

// The text is copied unchecked, so it must be one complete JSON value.
void JsonWriter::Writer::Plain(std::string_view json, rapidjson::Type type) {
  Prefix(type);
  std::memcpy(os_->Push(json.size()), json.data(), json.size());
  EndValue(true);
}

void JsonWriter::Writer::Number(double value) {
  Prefix(rapidjson::kNumberType);
  char* at = os_->Push(kMostNumberChars);
  const char* end = NumberText(value, at);
  // Gives back the unused room: 2000000 takes 7 of the 32 characters, so 25 are popped.
  os_->Pop(kMostNumberChars - static_cast<std::size_t>(end - at));
  EndValue(true);
}

void JsonWriter::Writer::Latin1(std::string_view latin1) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  Prefix(rapidjson::kStringType);
  // Room for the worst case is pushed at once, so the out pointer stays valid through the loop.
  // For the bytes E9 0A that is 14; the quotes, C3 A9 and \n fill 6, and 8 are popped.
  const std::size_t room = 2 + latin1.size() * kMostEscapedBytes;
  char* const start = os_->Push(room);
  char* out = start;
  *out++ = '"';
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      *out++ = static_cast<char>(0xC0 | (byte >> 6));
      *out++ = static_cast<char>(0x80 | (byte & 0x3F));
    } else if (const char escape = kEscapes[byte]) {
      *out++ = '\\';
      *out++ = escape;
      if (escape == 'u') {
        *out++ = '0';
        *out++ = '0';
        *out++ = kHexDigits[byte >> 4];
        *out++ = kHexDigits[byte & 0xF];
      }
    } else {
      *out++ = c;
    }
  }
  *out++ = '"';
  os_->Pop(room - static_cast<std::size_t>(out - start));
  EndValue(true);
}

void JsonWriter::WriteNumber(double value) {
  if (std::isfinite(value)) {
    writer_.Number(value);
  } else {
    writer_.String(NonFiniteName(value));
  }
}

void JsonWriter::Close(bool array) {
  if (array) {
    writer_.EndArray();
  } else {
    writer_.EndObject();
  }
}

JsonWriter::Scope JsonWriter::Object() {
  writer_.StartObject();
  return Scope(*this, false);
}

JsonWriter::Scope JsonWriter::Array() {
  writer_.StartArray();
  return Scope(*this, true);
}

JsonWriter::Scope JsonWriter::Object(std::string_view key) {
  Key(key);
  return Object();
}

JsonWriter::Scope JsonWriter::Array(std::string_view key) {
  Key(key);
  return Array();
}

JsonWriter::Scope JsonWriter::ArrayUnderText(std::string_view latin1Key) {
  // A string written where a key is due serves as the key; Latin1 escapes it, which OwnKey would
  // not.
  writer_.Latin1(latin1Key);
  return Array();
}

void JsonWriter::Number(std::string_view key, double value) {
  Key(key);
  WriteNumber(value);
}

void JsonWriter::Flag(std::string_view key, bool value) {
  Key(key);
  writer_.Plain(value ? "true" : "false", value ? rapidjson::kTrueType : rapidjson::kFalseType);
}

void JsonWriter::Null(std::string_view key) {
  Key(key);
  writer_.Plain("null", rapidjson::kNullType);
}

void JsonWriter::Text(std::string_view key, std::string_view latin1) {
  Key(key);
  writer_.Latin1(latin1);
}

void JsonWriter::Utf8(std::string_view key, std::string_view utf8) {
  Key(key);
  writer_.String(utf8.data(), Length(utf8));
}

void JsonWriter::Raw(std::string_view key, std::string_view json) {
  Key(key);
  // The text need not be an object: RapidJSON uses the type just to assert that a key is a string.
  writer_.Plain(json, rapidjson::kObjectType);
}

void JsonWriter::NumberItem(double value) { WriteNumber(value); }

void JsonWriter::TextItem(std::string_view latin1) { writer_.Latin1(latin1); }

void JsonWriter::RawItem(std::string_view json) { writer_.Plain(json, rapidjson::kObjectType); }
