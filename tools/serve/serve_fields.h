#pragma once
// The fields of one serve request, read strictly: a field that is missing
// where it is needed, of the wrong type, out of range or unknown to the
// request is refused with a ProtocolError that names it. Handlers read every
// field before they change anything, so a refused request changes nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

#include "core/shown_text.h"
#include "forms/entry_field.h"
#include "forms/setting_choices.h"

// A request that cannot be carried out; the text, a game text in Latin-1
// like the game's own messages, is the answer's error, and the code, one of
// the stable words a client tells errors apart by, its "code". Without a
// code the game itself refused. A NUL byte that a request's text brought
// into the text is shown as \0, so the error is not cut where the byte stands.
class ProtocolError : public std::runtime_error {
 public:
  explicit ProtocolError(const std::string& text, const char* code = "refused")
      : std::runtime_error(WithNulsShown(text)), code_(code) {}
  const char* Code() const { return code_; }

 private:
  const char* code_;
};

// A name from a request as an error names it.
std::string ErrorText(std::string_view utf8);

class RequestFields {
 public:
  // The request must be an object naming itself in "request".
  explicit RequestFields(const rapidjson::Value& request);

  // The request's name, in Latin-1 for the errors that begin with it.
  const std::string& Name() const { return name_; }
  // Refuses every field but these, "request", "answer" and "tag".
  void AllowOnly(std::initializer_list<std::string_view> names) const;
  void AllowOnly(const std::vector<std::string_view>& names) const;
  bool Has(std::string_view name) const;
  // "answer": "yes" or "no" (the default): how the game's questions are answered.
  bool AnswerYes() const;

  // A whole number from lowest to highest.
  std::int64_t Whole(std::string_view name, std::int64_t lowest, std::int64_t highest) const;
  std::optional<std::int64_t> OptionalWhole(std::string_view name, std::int64_t lowest, std::int64_t highest) const;
  // A trade record's identity, as `state account` gives it.
  std::uint64_t Id(std::string_view name) const;
  // One of the game's texts: Latin-1 characters only, at most `capacity` of them.
  std::string GameText(std::string_view name, std::size_t capacity) const;
  std::optional<std::string> OptionalGameText(std::string_view name, std::size_t capacity) const;
  // A list of such texts.
  std::optional<std::vector<std::string>> OptionalGameTexts(std::string_view name, std::size_t capacity) const;
  // A file name, as it stands.
  std::string Path(std::string_view name) const;
  std::optional<bool> OptionalFlag(std::string_view name) const;
  // One of the given words; the index of the one given.
  std::optional<std::size_t> OptionalChoice(std::string_view name, const std::vector<std::string_view>& words) const;
  // The code of the choice given, by the word its item shows.
  template <class Code, std::size_t N>
  std::optional<Code> OptionalChoice(std::string_view name, const std::array<Choice<Code>, N>& choices) const {
    std::vector<std::string_view> words;
    for (const Choice<Code>& choice : choices) words.push_back(choice.word);
    const std::optional<std::size_t> index = OptionalChoice(name, words);
    if (!index) return std::nullopt;
    return choices[*index].code;
  }
  // The text an entry field of at most `capacity` characters holds when the
  // player has typed this number into it, as the field's key filter lets it
  // be typed (a whole number field takes digits, a decimal field also one
  // point), so a number below 0 or in exponent form cannot be typed.
  std::optional<std::string> OptionalEntry(std::string_view name, KeyFilter filter, std::size_t capacity) const;
  // The same for a field of a window's model, by the field's name. A text
  // field (the printable filter, or no key filter and no arrow step) takes
  // a string, as OptionalText reads it; a field whose keys are not filtered
  // but whose arrows step its value takes a number.
  std::optional<std::string> OptionalEntry(const EntryField& field) const;
  // The text of a text field of a window's model: one of the game's texts
  // that can be typed into the emptied field, key by key, within its length.
  std::optional<std::string> OptionalText(const EntryField& field) const;

 private:
  [[noreturn]] void Refuse(std::string_view name, const std::string& what, const char* code = "bad-field") const;
  // The field, or nullptr when it is not given; one of another type (one
  // that `isType` does not hold for) is refused with the rule it breaks.
  const rapidjson::Value* Typed(std::string_view name, bool (rapidjson::Value::*isType)() const,
                                std::string_view rule) const;
  // The game text a string value of the field holds.
  std::string GameTextOf(std::string_view name, const rapidjson::Value& value, std::size_t capacity) const;

  const rapidjson::Value& request_;
  std::string name_;
};
