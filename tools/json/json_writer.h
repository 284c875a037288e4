#pragma once
// Writes compact JSON (no blanks between tokens) straight into a string, for
// answers that are built once and sent: objects and arrays are opened by a
// scope that closes them when it ends, members are written by their key.
#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  // Closes the object or array it opened when it goes out of scope.
  class [[nodiscard]] Scope {
   public:
    Scope(JsonWriter& writer, char close) : writer_(writer), close_(close) {}
    ~Scope() { writer_.Close(close_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    JsonWriter& writer_;
    char close_;
  };

  // An object or array standing alone or as an element of an array.
  Scope Object();
  Scope Array();
  // An object or array as the member of an object.
  Scope Object(std::string_view key);
  Scope Array(std::string_view key);

  // Members of the object open now.
  void Number(std::string_view key, double value);
  void Flag(std::string_view key, bool value);
  void Null(std::string_view key);
  // A game text, which is Latin-1.
  void Text(std::string_view key, std::string_view latin1);
  // A text that is UTF-8 already, such as a file name from a request.
  void Utf8(std::string_view key, std::string_view utf8);
  // JSON written elsewhere, put in as it stands.
  void Raw(std::string_view key, std::string_view json);

  // Elements of the array open now.
  void NumberItem(double value);
  void TextItem(std::string_view latin1);
  void RawItem(std::string_view json);

 private:
  void Key(std::string_view key);
  void Separate();
  void Open(char bracket);
  void Close(char bracket);

  std::string& out_;
  // For each open object or array: whether nothing has been written in it yet.
  std::vector<bool> empty_;
};
