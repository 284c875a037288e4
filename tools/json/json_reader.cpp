#include "json_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <unordered_set>

namespace {

constexpr std::size_t kLinearKeySearch = 16;

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  std::optional<JsonValue> Document(std::string& error) {
    JsonValue value;
    SkipBlanks();
    if (ReadValue(value, 1)) {
      SkipBlanks();
      if (at_ < text_.size()) Fail("unexpected text after the value");
    }
    if (!error_.empty()) {
      error = error_ + " at character " + std::to_string(errorAt_ + 1);
      return std::nullopt;
    }
    return value;
  }

 private:
  bool Fail(const char* what) {
    if (error_.empty()) {
      error_ = what;
      errorAt_ = at_;
    }
    return false;
  }

  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }

  void SkipBlanks() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
  }

  bool ReadValue(JsonValue& value, int depth) {
    if (AtEnd()) return Fail("expected a value");
    switch (Peek()) {
      case '{': return ReadObject(value, depth);
      case '[': return ReadArray(value, depth);
      case '"': {
        std::string text;
        if (!ReadString(text)) return false;
        value = JsonValue(std::move(text));
        return true;
      }
      case 't': return ReadWord("true", JsonValue(true), value);
      case 'f': return ReadWord("false", JsonValue(false), value);
      case 'n': return ReadWord("null", JsonValue(), value);
      default: return ReadNumber(value);
    }
  }

  bool ReadWord(std::string_view word, JsonValue literal, JsonValue& value) {
    if (text_.substr(at_, word.size()) != word) return Fail("expected a value");
    at_ += word.size();
    value = std::move(literal);
    return true;
  }

  bool Nest(int depth) { return depth <= kJsonMostDepth || Fail("nested too deeply"); }

  // Past an opening bracket: true when the closing one follows at once.
  bool EmptyUntil(char close) {
    ++at_;
    SkipBlanks();
    if (AtEnd() || Peek() != close) return false;
    ++at_;
    return true;
  }

  // After an element: a comma goes on to the next one (more), the closing
  // bracket ends the list; anything else is refused.
  bool AfterElement(char close, const char* expected, bool& more) {
    SkipBlanks();
    if (AtEnd() || (Peek() != ',' && Peek() != close)) return Fail(expected);
    more = Peek() == ',';
    ++at_;
    return true;
  }

  static bool IsDuplicate(const JsonValue& object, std::unordered_set<std::string>& keys, const std::string& key) {
    const std::size_t count = object.Members().size();
    if (count < kLinearKeySearch) return object.Find(key) != nullptr;
    if (keys.empty()) {
      for (const auto& member : object.Members()) keys.insert(member.first);
    }
    return !keys.insert(key).second;
  }

  // The elements of an array or the members of an object, up to the
  // closing bracket, each read by readElement.
  template <class ReadElement>
  bool ReadList(char close, const char* expected, int depth, ReadElement readElement) {
    if (!Nest(depth)) return false;
    if (EmptyUntil(close)) return true;
    for (bool more = true; more;) {
      SkipBlanks();
      if (!readElement() || !AfterElement(close, expected, more)) return false;
    }
    return true;
  }

  bool ReadObject(JsonValue& value, int depth) {
    value = JsonValue::Object();
    // Small objects look for a key among their members; large ones keep a
    // set of their keys, so that no object costs more than linear time.
    std::unordered_set<std::string> keys;
    return ReadList('}', "expected ',' or '}'", depth, [&] {
      if (AtEnd() || Peek() != '"') return Fail("expected a key in quotes");
      const std::size_t keyAt = at_;
      std::string key;
      if (!ReadString(key)) return false;
      if (IsDuplicate(value, keys, key)) {
        at_ = keyAt;
        return Fail("duplicate key");
      }
      SkipBlanks();
      if (AtEnd() || Peek() != ':') return Fail("expected ':'");
      ++at_;
      SkipBlanks();
      JsonValue member;
      if (!ReadValue(member, depth + 1)) return false;
      value.Add(std::move(key), std::move(member));
      return true;
    });
  }

  bool ReadArray(JsonValue& value, int depth) {
    value = JsonValue::Array();
    return ReadList(']', "expected ',' or ']'", depth, [&] {
      JsonValue item;
      if (!ReadValue(item, depth + 1)) return false;
      value.Push(std::move(item));
      return true;
    });
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  std::size_t Digits() {
    const std::size_t from = at_;
    while (!AtEnd() && IsDigit(Peek())) ++at_;
    return at_ - from;
  }

  bool ReadNumber(JsonValue& value) {
    const std::size_t from = at_;
    if (Peek() == '-') ++at_;
    if (AtEnd() || !IsDigit(Peek())) return Fail("expected a value");
    if (Peek() == '0') {
      ++at_;
    } else {
      Digits();
    }
    if (!AtEnd() && Peek() == '.') {
      ++at_;
      if (Digits() == 0) return Fail("expected a digit");
    }
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      ++at_;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++at_;
      if (Digits() == 0) return Fail("expected a digit");
    }
    // The text is JSON's number grammar, which from_chars reads as it stands.
    double number = 0.0;
    const auto [end, ec] = std::from_chars(text_.data() + from, text_.data() + at_, number);
    if (ec != std::errc() || end != text_.data() + at_ || !std::isfinite(number)) {
      at_ = from;
      return Fail("number out of range");
    }
    value = JsonValue(number);
    return true;
  }

  bool ReadHex4(std::uint32_t& code) {
    if (text_.size() - at_ < 4) return Fail("expected four hex digits");
    code = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[at_++];
      code <<= 4;
      if (IsDigit(c)) code |= static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f') code |= static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F') code |= static_cast<std::uint32_t>(c - 'A' + 10);
      else return Fail("expected four hex digits");
    }
    return true;
  }

  static void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  bool ReadEscape(std::string& out) {
    if (AtEnd()) return Fail("unfinished string");
    const char c = text_[at_++];
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: --at_; return Fail("unknown escape");
    }
    std::uint32_t code = 0;
    if (!ReadHex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return Fail("lone low surrogate");
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low = 0;
      if (text_.substr(at_, 2) != "\\u") return Fail("high surrogate without its low half");
      at_ += 2;
      if (!ReadHex4(low)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return Fail("high surrogate without its low half");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, code);
    return true;
  }

  // One UTF-8 character of two to four bytes, checked for the shortest form
  // and the range of code points.
  bool CopyUtf8(std::string& out) {
    const auto lead = static_cast<unsigned char>(Peek());
    int extra = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      code = lead & 0x07;
    } else {
      return Fail("invalid UTF-8");
    }
    if (text_.size() - at_ <= static_cast<std::size_t>(extra)) return Fail("invalid UTF-8");
    for (int i = 1; i <= extra; ++i) {
      const auto next = static_cast<unsigned char>(text_[at_ + i]);
      if ((next & 0xC0) != 0x80) return Fail("invalid UTF-8");
      code = (code << 6) | (next & 0x3F);
    }
    const bool shortest = (extra == 2 && code >= 0x800) || (extra == 3 && code >= 0x10000) || extra == 1;
    if (!shortest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return Fail("invalid UTF-8");
    out.append(text_.substr(at_, extra + 1));
    at_ += extra + 1;
    return true;
  }

  bool ReadString(std::string& out) {
    ++at_;  // the opening quote
    while (true) {
      if (AtEnd()) return Fail("unfinished string");
      const char c = Peek();
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c == '\\') {
        ++at_;
        if (!ReadEscape(out)) return false;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        return Fail("control character in a string");
      } else if (static_cast<unsigned char>(c) < 0x80) {
        out += c;
        ++at_;
      } else if (!CopyUtf8(out)) {
        return false;
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string error_;
  std::size_t errorAt_ = 0;
};

}  // namespace

std::optional<JsonValue> ParseJson(std::string_view text, std::string& error) {
  return JsonReader(text).Document(error);
}
