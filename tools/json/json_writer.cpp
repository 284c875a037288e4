#include "json_writer.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstring>
#include <cmath>
#include <cstdint>

#include "game_text.h"

namespace {

constexpr double kWholeWrittenInFull = 9007199254740992.0;  // 2^53

// The writer's stack of open objects and arrays takes its room from here,
// so that a writer costs no allocator of its own.
rapidjson::CrtAllocator gLevelAllocator;

rapidjson::SizeType Length(std::string_view text) { return static_cast<rapidjson::SizeType>(text.size()); }

}  // namespace

bool IsWrittenWhole(double value) { return std::trunc(value) == value && std::fabs(value) < kWholeWrittenInFull; }

const char* NonFiniteName(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return nullptr;
}

JsonWriter::JsonWriter(rapidjson::StringBuffer& out) : writer_(out, &gLevelAllocator) {}

void JsonWriter::Writer::OwnKey(std::string_view key) {
  assert(std::none_of(key.begin(), key.end(), [](char c) { return c == '"' || c == '\\' || c < ' '; }));
  Prefix(rapidjson::kStringType);
  char* at = os_->Push(key.size() + 2);
  at[0] = '"';
  std::memcpy(at + 1, key.data(), key.size());
  at[key.size() + 1] = '"';
  EndValue(true);
}

void JsonWriter::WriteNumber(double value) {
  if (const char* name = NonFiniteName(value)) {
    writer_.String(name);
  } else if (IsWrittenWhole(value)) {
    writer_.Int64(static_cast<std::int64_t>(value));
  } else {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    writer_.RawValue(text, static_cast<std::size_t>(result.ptr - text), rapidjson::kNumberType);
  }
}

void JsonWriter::WriteText(std::string_view latin1) {
  utf8_.clear();
  AppendLatin1AsUtf8(utf8_, latin1);
  writer_.String(utf8_.data(), Length(utf8_));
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
  utf8_.clear();
  AppendLatin1AsUtf8(utf8_, latin1Key);
  writer_.Key(utf8_.data(), Length(utf8_));
  return Array();
}

void JsonWriter::Number(std::string_view key, double value) {
  Key(key);
  WriteNumber(value);
}

void JsonWriter::Flag(std::string_view key, bool value) {
  Key(key);
  writer_.Bool(value);
}

void JsonWriter::Null(std::string_view key) {
  Key(key);
  writer_.Null();
}

void JsonWriter::Text(std::string_view key, std::string_view latin1) {
  Key(key);
  WriteText(latin1);
}

void JsonWriter::Utf8(std::string_view key, std::string_view utf8) {
  Key(key);
  writer_.String(utf8.data(), Length(utf8));
}

void JsonWriter::Raw(std::string_view key, std::string_view json) {
  Key(key);
  writer_.RawValue(json.data(), json.size(), rapidjson::kObjectType);
}

void JsonWriter::NumberItem(double value) { WriteNumber(value); }

void JsonWriter::TextItem(std::string_view latin1) { WriteText(latin1); }

void JsonWriter::RawItem(std::string_view json) { writer_.RawValue(json.data(), json.size(), rapidjson::kObjectType); }
