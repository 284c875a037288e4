/*
 * Prints JSON straight to a stream as each field arrives, keeping only the nesting depth and
 * whether the open object or array is still empty. Key or Element starts an entry with its comma
 * and line break, then a value or Open follows. Every Open needs its Close, and Finish comes last.
 */
#include "json_field_writer.h"

#include <charconv>
#include <cmath>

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

// With no entry written the bracket stays on the same line, giving {} or []. first_ then turns
// false for the enclosing level, which now holds the part just closed.
void JsonFieldWriter::Close(char bracket) {
  --depth_;
  if (!first_) NewLine();
  out_ << bracket;
  first_ = false;
}

void JsonFieldWriter::WriteBool(bool value) { out_ << (value ? "true" : "false"); }

void JsonFieldWriter::WriteWhole(long long value) { out_ << value; }

void JsonFieldWriter::WriteDouble(double value) {
  if (std::isnan(value)) {
    out_ << "\"NaN\"";
  } else if (std::isinf(value)) {
    out_ << (value > 0 ? "\"Infinity\"" : "\"-Infinity\"");
  } else {
    // The shortest text that reads back as the same double.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out_.write(text, result.ptr - text);
  }
}

void JsonFieldWriter::WriteString(const std::string& text) {
  static const char kHex[] = "0123456789abcdef";
  out_ << '"';
  for (const char c : text) {
    // As a negative char, 0xE9 would count as below 0x20; unsigned, it reaches the last branch and
    // becomes 0xC3 0xA9.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '"' || byte == '\\') {
      out_ << '\\' << c;
    } else if (byte < 0x20 || (byte >= 0x7F && byte < 0xA0)) {
      out_ << "\\u00" << kHex[byte >> 4] << kHex[byte & 0xF];
    } else if (byte < 0x80) {
      out_ << c;
    } else {
      // Latin-1 byte to its UTF-8 code point.
      out_ << static_cast<char>(0xC0 | (byte >> 6)) << static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  out_ << '"';
}
