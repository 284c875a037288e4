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
  JsonDocument() = default;
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  // Reads the text in place of the one read before; false, with the error
  // (what was wrong and at which character, counted from 1), when it is no
  // JSON by these rules.
  bool Parse(std::string_view text, std::string& error);
  // The value read; it stays valid until the next Parse.
  const rapidjson::Value& Root() const { return document_; }

 private:
  friend class StrictJsonHandler;

  std::string text_;  // the text read, its strings decoded where they stand
  // A request's values fit in this room, used again for every text.
  char room_[4096];
  rapidjson::MemoryPoolAllocator<> allocator_{room_, sizeof room_};
  rapidjson::Document document_{&allocator_};
  // The keys of the open objects, for the duplicate check, and where each
  // object's begin; an object of many keys also keeps them in a set.
  std::vector<std::string_view> keys_;
  std::vector<std::size_t> objectStarts_;
  std::vector<std::unordered_set<std::string_view>> manyKeys_;
  rapidjson::Reader reader_;  // kept, so that its stack's room is reused
};

// The member of an object with that key; nullptr when there is none.
const rapidjson::Value* FindMember(const rapidjson::Value& object, std::string_view key);
// A string value's text, NUL characters included.
inline std::string_view StringOf(const rapidjson::Value& string) {
  return {string.GetString(), string.GetStringLength()};
}
