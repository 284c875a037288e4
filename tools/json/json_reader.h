#pragma once
// Reads one JSON text (RFC 8259) with RapidJSON's reader into a document.
// Strict: one value and nothing after it but blanks, strings of valid UTF-8
// (escapes included: a lone surrogate is refused), no NUL byte outside an
// escape, no duplicate keys in an object, numbers that fit a double, and
// nesting at most kJsonMostDepth deep; the reader keeps its own stack, so
// that no input can exhaust the program's.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <rapidjson/document.h>

inline constexpr int kJsonMostDepth = 32;

class JsonDocument {
 public:
  // Reads the text in place of the one read before; false, with the error
  // (what was wrong and at which character, counted from 1), when it is no
  // JSON by these rules.
  bool Parse(std::string_view text, std::string& error);
  // The value read; it stays valid until the next Parse.
  const rapidjson::Value& Root() const { return document_; }

 private:
  friend class StrictJsonHandler;

  std::string text_;  // the text read, its strings decoded where they stand
  rapidjson::Document document_;
  // The keys of each open object, for the duplicate check; kept for their room.
  std::vector<std::unordered_set<std::string_view>> keys_;
};

// The member of an object with that key; nullptr when there is none.
const rapidjson::Value* FindMember(const rapidjson::Value& object, std::string_view key);
// A string value's text, NUL characters included.
inline std::string_view StringOf(const rapidjson::Value& string) {
  return {string.GetString(), string.GetStringLength()};
}
