#include "json_field_writer.h"

#include "json/json_text.h"

JsonFieldWriter::JsonFieldWriter(std::ostream& out) : out_(out) { Open('{'); }

void JsonFieldWriter::Finish() {
  Close('}');
  out_ << '\n';
}

void JsonFieldWriter::NewLine() {
  out_ << '\n';
  for (int i = 0; i < depth_; ++i) out_ << "  ";
}

void JsonFieldWriter::Element() {
  if (!first_) out_ << ',';
  first_ = false;
  NewLine();
}

void JsonFieldWriter::Key(const char* name) {
  Element();
  out_ << '"' << name << "\": ";
}

void JsonFieldWriter::Open(char bracket) {
  out_ << bracket;
  ++depth_;
  first_ = true;
}

void JsonFieldWriter::Close(char bracket) {
  --depth_;
  if (!first_) NewLine();
  out_ << bracket;
  first_ = false;
}

void JsonFieldWriter::WriteBool(bool value) { out_ << (value ? "true" : "false"); }

void JsonFieldWriter::WriteWhole(long long value) { out_ << value; }

void JsonFieldWriter::WriteDouble(double value) {
  std::string text;
  AppendJsonNumber(text, value);
  out_ << text;
}

void JsonFieldWriter::WriteString(const std::string& text) {
  std::string json;
  AppendJsonGameText(json, text);
  out_ << json;
}
