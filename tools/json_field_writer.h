#pragma once
// Writes the stored fields of a saved class as indented JSON: objects for classes,
// arrays for lists, doubles in their shortest exact text (non-finite ones as
// the strings "NaN", "Infinity" and "-Infinity"), texts from their
// Latin-1 bytes.
#include <concepts>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>

#include "core/binary_io.h"
#include "core/saved_fields.h"

class JsonFieldWriter {
 public:
  // Opens the outermost object; Finish closes it.
  explicit JsonFieldWriter(std::ostream& out);
  void Finish();

  void Value(const char* name, bool value) {
    Key(name);
    WriteBool(value);
  }
  void Value(const char* name, double value) {
    Key(name);
    WriteDouble(value);
  }
  template <std::integral N>
  void Value(const char* name, N value) {
    Key(name);
    WriteWhole(static_cast<long long>(value));
  }
  void Text(const char* name, const std::string& text, std::size_t /*capacity*/) {
    Key(name);
    WriteString(text);
  }
  template <class O>
  void Object(const char* name, const O& object) {
    Key(name);
    ObjectBody(object);
  }
  template <class R>
  void Objects(const char* name, const R& range) {
    Key(name);
    Open('[');
    ForEachObject(range, [this](const auto& object) {
      Element();
      ObjectBody(object);
    });
    Close(']');
  }
  template <class R>
  void Values(const char* name, const R& range) {
    Key(name);
    Open('[');
    for (double value : range) {
      Element();
      WriteDouble(value);
    }
    Close(']');
  }
  template <class R>
  void Texts(const char* name, const R& range, std::size_t /*capacity*/) {
    Key(name);
    Open('[');
    for (const std::string& text : range) {
      Element();
      WriteString(text);
    }
    Close(']');
  }
  template <class R>
  void Lines(const char* name, const R& lines) {
    Texts(name, lines, kLineCapacity);
  }

 private:
  template <class O>
  void ObjectBody(const O& object) {
    Open('{');
    VisitFields(*this, object);
    Close('}');
  }

  void Key(const char* name);
  void Element();
  void Open(char bracket);
  void Close(char bracket);
  void NewLine();
  void WriteBool(bool value);
  void WriteWhole(long long value);
  void WriteDouble(double value);
  void WriteString(const std::string& text);

  std::ostream& out_;
  int depth_ = 0;
  bool first_ = true;
};
