#pragma once
// Writes the stored fields of a saved class as indented JSON: objects for classes,
// arrays for lists, doubles as the tools' JSON writes them (json/json_number.h:
// whole ones in full, non-finite ones as the strings "NaN", "Infinity" and
// "-Infinity"), texts from their Latin-1 bytes. The fields are gathered in
// a tree in their order and written out at the end.
#include <concepts>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/binary_io.h"
#include "core/saved_fields.h"

class JsonFieldWriter {
 public:
  // Opens the outermost object; Finish writes it out.
  explicit JsonFieldWriter(std::ostream& out);
  void Finish();

  void Value(const char* name, bool value) { Top()[name] = value; }
  void Value(const char* name, double value) { Top()[name] = Number(value); }
  template <std::integral N>
  void Value(const char* name, N value) {
    Top()[name] = static_cast<long long>(value);
  }
  void Text(const char* name, const std::string& text, std::size_t /*capacity*/) { Top()[name] = GameText(text); }
  template <class O>
  void Object(const char* name, const O& object) {
    Fill(Top()[name], object);
  }
  template <class R>
  void Objects(const char* name, const R& range) {
    nlohmann::ordered_json& list = Top()[name] = nlohmann::ordered_json::array();
    ForEachObject(range, [&](const auto& object) { Fill(list.emplace_back(), object); });
  }
  template <class R>
  void Values(const char* name, const R& range) {
    nlohmann::ordered_json& list = Top()[name] = nlohmann::ordered_json::array();
    for (double value : range) list.push_back(Number(value));
  }
  template <class R>
  void Texts(const char* name, const R& range, std::size_t /*capacity*/) {
    nlohmann::ordered_json& list = Top()[name] = nlohmann::ordered_json::array();
    for (const std::string& text : range) list.push_back(GameText(text));
  }
  template <class R>
  void Lines(const char* name, const R& lines) {
    Texts(name, lines, kLineCapacity);
  }

 private:
  // The object a class's fields go into while they are visited.
  template <class O>
  void Fill(nlohmann::ordered_json& into, const O& object) {
    into = nlohmann::ordered_json::object();
    open_.push_back(&into);
    VisitFields(*this, object);
    open_.pop_back();
  }
  nlohmann::ordered_json& Top() { return *open_.back(); }

  static nlohmann::ordered_json Number(double value);
  static std::string GameText(const std::string& latin1);

  std::ostream& out_;
  nlohmann::ordered_json root_ = nlohmann::ordered_json::object();
  std::vector<nlohmann::ordered_json*> open_;
};
