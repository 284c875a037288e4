#pragma once
// Writes compact JSON (no blanks between tokens) straight into a buffer with
// RapidJSON's streaming writer, for answers that are built once and sent:
// objects and arrays are opened by a scope that closes them when it ends,
// members are written by their key. A caller that clears and reuses the
// buffer keeps its room from one answer to the next.
#include <cstddef>
#include <string_view>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "json_number.h"

// The JSON a buffer holds.
inline std::string_view TextOf(const rapidjson::StringBuffer& json) { return {json.GetString(), json.GetSize()}; }

class JsonWriter {
 public:
  explicit JsonWriter(rapidjson::StringBuffer& out);

  // Closes the object or array it opened when it goes out of scope.
  class [[nodiscard]] Scope {
   public:
    Scope(JsonWriter& writer, bool array) : writer_(writer), array_(array) {}
    ~Scope() { writer_.Close(array_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    JsonWriter& writer_;
    bool array_;
  };

  // An object or array standing alone or as an element of an array.
  Scope Object();
  Scope Array();
  // An object or array as the member of an object.
  Scope Object(std::string_view key);
  Scope Array(std::string_view key);
  // An array as the member of an object under a game text, escaped as texts are.
  Scope ArrayUnderText(std::string_view latin1Key);

  // Members of the object open now.
  void Number(std::string_view key, double value);
  void Flag(std::string_view key, bool value);
  void Null(std::string_view key);
  // A game text, which is Latin-1.
  void Text(std::string_view key, std::string_view latin1);
  // A text that is UTF-8 already, such as a file name from a request.
  void Utf8(std::string_view key, std::string_view utf8);
  // An object written elsewhere, put in as it stands.
  void Raw(std::string_view key, std::string_view json);

  // Elements of the array open now.
  void NumberItem(double value);
  void TextItem(std::string_view latin1);
  void RawItem(std::string_view json);

 private:
  // RapidJSON's writer, which keeps the open objects and arrays and puts
  // the commas and colons; the texts of keys, numbers and game texts go
  // into the buffer here, each in one piece of room taken at once.
  class Writer : public rapidjson::Writer<rapidjson::StringBuffer> {
   public:
    using rapidjson::Writer<rapidjson::StringBuffer>::Writer;
    // A key of the program's own: a name in plain ASCII that needs no
    // escape, copied in whole.
    void OwnKey(std::string_view key);
    // A value whose JSON is this text as it stands.
    void Plain(std::string_view json, rapidjson::Type type);
    // A finite number, by the tools' rules for numbers.
    void Number(double value);
    // A game text as a JSON string: each Latin-1 byte its own code point in
    // UTF-8, escaped as RapidJSON's writer escapes.
    void Latin1(std::string_view latin1);
  };

  void Key(std::string_view key) { writer_.OwnKey(key); }
  void WriteNumber(double value);
  void Close(bool array);

  Writer writer_;
};
