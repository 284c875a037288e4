/*
 * Builds a JSON tree by appending to vectors and writes it depth first into one string. Add and
 * Push leave the kind as it is, so a value must start from Object() or Array() for its members or
 * items to be written.
 */
#include "json_value.h"

#include "json_text.h"

// Searches in order, so the first of several equal keys wins; Add lets duplicates in.
const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const Member& member : members_) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

// The reference returned holds only until the next Add to this value, which may move the members.
JsonValue& JsonValue::Add(std::string key, JsonValue value) {
  members_.emplace_back(std::move(key), std::move(value));
  return members_.back().second;
}

JsonValue& JsonValue::Push(JsonValue value) {
  items_.push_back(std::move(value));
  return items_.back();
}

namespace {

// Calls itself for nested values, so the stack it uses grows with their depth.
void AppendValue(std::string& out, const JsonValue& value) {
  switch (value.kind()) {
    case JsonValue::Kind::Null: out += "null"; break;
    case JsonValue::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
    case JsonValue::Kind::Number: AppendJsonNumber(out, value.AsNumber()); break;
    case JsonValue::Kind::String: AppendJsonString(out, value.AsString()); break;
    case JsonValue::Kind::Array: {
      out += '[';
      const char* separator = "";
      for (const JsonValue& item : value.Items()) {
        out += separator;
        AppendValue(out, item);
        separator = ",";
      }
      out += ']';
      break;
    }
    case JsonValue::Kind::Object: {
      out += '{';
      const char* separator = "";
      for (const auto& [key, member] : value.Members()) {
        out += separator;
        AppendJsonString(out, key);
        out += ':';
        AppendValue(out, member);
        separator = ",";
      }
      out += '}';
      break;
    }
  }
}

}  // namespace

std::string ToJsonText(const JsonValue& value) {
  std::string text;
  AppendValue(text, value);
  return text;
}
