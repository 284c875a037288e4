#pragma once
// One JSON value: null, a boolean, a number, a string (UTF-8), an array or
// an object whose members keep the order they were added or read in. The
// serve command reads its requests into these.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class JsonValue {
 public:
  enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<std::string, JsonValue>;

  JsonValue() = default;
  JsonValue(bool value) : kind_(Kind::Bool), bool_(value) {}
  JsonValue(double value) : kind_(Kind::Number), number_(value) {}
  template <std::integral N>
    requires(!std::same_as<N, bool>)
  JsonValue(N value) : kind_(Kind::Number), number_(static_cast<double>(value)) {}
  JsonValue(std::string utf8) : kind_(Kind::String), text_(std::move(utf8)) {}
  JsonValue(const char* utf8) : kind_(Kind::String), text_(utf8) {}

  static JsonValue Array() { return JsonValue(Kind::Array); }
  static JsonValue Object() { return JsonValue(Kind::Object); }

  Kind kind() const { return kind_; }
  bool IsNumber() const { return kind_ == Kind::Number; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsObject() const { return kind_ == Kind::Object; }

  bool AsBool() const { return bool_; }
  double AsNumber() const { return number_; }
  const std::string& AsString() const { return text_; }
  const std::vector<JsonValue>& Items() const { return items_; }
  const std::vector<Member>& Members() const { return members_; }

  // The member of an object with that key; nullptr when there is none.
  const JsonValue* Find(std::string_view key) const;

  // Appends a member to an object, or an element to an array; returns it.
  JsonValue& Add(std::string key, JsonValue value);
  JsonValue& Push(JsonValue value);

 private:
  explicit JsonValue(Kind kind) : kind_(kind) {}

  Kind kind_ = Kind::Null;
  bool bool_ = false;
  double number_ = 0.0;
  std::string text_;
  std::vector<JsonValue> items_;
  std::vector<Member> members_;
};

// The compact JSON text of a value, on one line: no blanks between tokens.
std::string ToJsonText(const JsonValue& value);
