#include "json_writer.h"

#include "json_text.h"

void JsonWriter::Separate() {
  if (empty_.empty()) return;
  if (!empty_.back()) out_ += ',';
  empty_.back() = false;
}

void JsonWriter::Key(std::string_view key) {
  Separate();
  AppendJsonString(out_, key);
  out_ += ':';
}

void JsonWriter::Open(char bracket) {
  out_ += bracket;
  empty_.push_back(true);
}

void JsonWriter::Close(char bracket) {
  out_ += bracket;
  empty_.pop_back();
}

JsonWriter::Scope JsonWriter::Object() {
  Separate();
  Open('{');
  return Scope(*this, '}');
}

JsonWriter::Scope JsonWriter::Array() {
  Separate();
  Open('[');
  return Scope(*this, ']');
}

JsonWriter::Scope JsonWriter::Object(std::string_view key) {
  Key(key);
  Open('{');
  return Scope(*this, '}');
}

JsonWriter::Scope JsonWriter::Array(std::string_view key) {
  Key(key);
  Open('[');
  return Scope(*this, ']');
}

void JsonWriter::Number(std::string_view key, double value) {
  Key(key);
  AppendJsonNumber(out_, value);
}

void JsonWriter::Flag(std::string_view key, bool value) {
  Key(key);
  out_ += value ? "true" : "false";
}

void JsonWriter::Null(std::string_view key) {
  Key(key);
  out_ += "null";
}

void JsonWriter::Text(std::string_view key, std::string_view latin1) {
  Key(key);
  AppendJsonGameText(out_, latin1);
}

void JsonWriter::Utf8(std::string_view key, std::string_view utf8) {
  Key(key);
  AppendJsonString(out_, utf8);
}

void JsonWriter::Raw(std::string_view key, std::string_view json) {
  Key(key);
  out_ += json;
}

void JsonWriter::NumberItem(double value) {
  Separate();
  AppendJsonNumber(out_, value);
}

void JsonWriter::TextItem(std::string_view latin1) {
  Separate();
  AppendJsonGameText(out_, latin1);
}

void JsonWriter::RawItem(std::string_view json) {
  Separate();
  out_ += json;
}
