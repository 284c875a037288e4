/*
 * Reads the members of one parsed request and turns them into checked values, or throws a
 * ProtocolError that names the request and the field. The optional readers return nothing for an
 * absent field, and the required ones build on them and refuse that case. Texts are converted from
 * UTF-8 to Latin-1 before their length is checked. Numbers meant for a window's entry field become
 * the text a player would have typed, so the form can treat both alike.
 */
#include "serve_fields.h"

#include <cmath>

#include "core/number_text.h"
#include "json/game_text.h"
#include "json/json_reader.h"

namespace {

// Whole numbers a double holds exactly.
constexpr double kMostExactWhole = 9007199254740992.0;

// The size limit also turns away infinity, which equals its own floor; NaN fails the first
// comparison. Whatever passes converts to a 64-bit integer without loss.
bool IsWhole(double value) { return std::floor(value) == value && std::fabs(value) <= kMostExactWhole; }

}  // namespace

// Keeps a reference to the request, not a copy, so the parsed document has to outlive this object.
RequestFields::RequestFields(const rapidjson::Value& request) : request_(request) {
  if (!request.IsObject())
    throw ProtocolError("a request is a JSON object, e.g. {\"request\": \"state\", \"what\": \"summary\"}",
                        "not-object");
  const rapidjson::Value* name = FindMember(request, "request");
  if (!name || !name->IsString())
    throw ProtocolError("a request names itself in \"request\", e.g. {\"request\": \"quit\"}", "unknown-request");
  name_ = ErrorText(StringOf(*name));
}

bool RequestFields::Has(std::string_view name) const { return FindMember(request_, name) != nullptr; }

// A name with even one character beyond Latin-1 is replaced as a whole, so building an error
// message cannot itself fail on the name.
std::string ErrorText(std::string_view utf8) { return Utf8ToLatin1(utf8).value_or("(a name beyond Latin-1)"); }

// Takes the field name as the request spelled it and converts it here. A missing quantity in a buy
// request reads: buy: "quantity" is missing.
void RequestFields::Refuse(std::string_view name, const std::string& what, const char* code) const {
  throw ProtocolError(name_ + ": \"" + ErrorText(name) + "\" " + what, code);
}

void RequestFields::AllowOnly(std::initializer_list<std::string_view> names) const {
  AllowOnly(std::vector<std::string_view>(names));
}

void RequestFields::AllowOnly(const std::vector<std::string_view>& names) const {
  // Goes through the members in the order they were sent, so the first unknown one is the one the
  // error names.
  for (auto member = request_.MemberBegin(); member != request_.MemberEnd(); ++member) {
    const std::string_view key = StringOf(member->name);
    if (key == "request" || key == "answer" || key == "tag") continue;
    bool known = false;
    for (std::string_view name : names) known = known || key == name;
    if (!known) Refuse(key, "is no field of this request", "unknown-field");
  }
}

bool RequestFields::AnswerYes() const {
  const std::optional<std::size_t> answer = OptionalChoice("answer", {"no", "yes"});
  // The index 1 is "yes" in the list above. An absent field gives an empty optional, which is
  // unequal to 1 and so counts as no.
  return answer == 1;
}

// An absent field is no error here: the caller gets nullptr and decides whether the field was
// needed.
const rapidjson::Value* RequestFields::Typed(std::string_view name, bool (rapidjson::Value::*isType)() const,
                                             std::string_view rule) const {
  const rapidjson::Value* value = FindMember(request_, name);
  if (value && !(value->*isType)()) Refuse(name, std::string(rule));
  return value;
}

std::optional<std::int64_t> RequestFields::OptionalWhole(std::string_view name, std::int64_t lowest,
                                                         std::int64_t highest) const {
  const rapidjson::Value* value = FindMember(request_, name);
  if (!value) return std::nullopt;
  // The rule is written out only for a field that breaks it.
  const double number = value->IsNumber() ? value->GetDouble() : 0.0;
  // The value is judged as a double, so 100.0 passes as 100 while 2.5 is refused. The 0.0 standing
  // in for a non-number is never returned, as the first test already refuses it.
  if (!value->IsNumber() || !IsWhole(number) || number < static_cast<double>(lowest) ||
      number > static_cast<double>(highest))
    Refuse(name, "must be a whole number from " + IntToText(lowest) + " to " + IntToText(highest));
  return static_cast<std::int64_t>(number);
}

std::int64_t RequestFields::Whole(std::string_view name, std::int64_t lowest, std::int64_t highest) const {
  const std::optional<std::int64_t> value = OptionalWhole(name, lowest, highest);
  if (!value) Refuse(name, "is missing", "missing-field");
  // Refuse never returns, so the value is present here; the other required readers rely on the
  // same thing.
  return *value;
}

std::uint64_t RequestFields::Id(std::string_view name) const {
  // The lower bound of 1 refuses 0 and negative numbers, so the change to unsigned keeps the
  // value.
  return static_cast<std::uint64_t>(Whole(name, 1, static_cast<std::int64_t>(kMostExactWhole)));
}

std::string RequestFields::GameTextOf(std::string_view name, const rapidjson::Value& value,
                                      std::size_t capacity) const {
  std::optional<std::string> text = Utf8ToLatin1(StringOf(value));
  if (!text) Refuse(name, "may hold only Latin-1 characters (U+0000 to U+00FF)");
  // Counts characters after the conversion, one byte each: an é that took two bytes in the request
  // uses up one place.
  if (text->size() > capacity)
    Refuse(name, "may hold at most " + IntToText(static_cast<long long>(capacity)) + " characters");
  return *text;
}

std::optional<std::string> RequestFields::OptionalGameText(std::string_view name, std::size_t capacity) const {
  const rapidjson::Value* value = Typed(name, &rapidjson::Value::IsString, "must be a string");
  if (!value) return std::nullopt;
  return GameTextOf(name, *value, capacity);
}

std::optional<std::vector<std::string>> RequestFields::OptionalGameTexts(std::string_view name,
                                                                         std::size_t capacity) const {
  constexpr std::string_view rule = "must be a list of strings";
  const rapidjson::Value* value = Typed(name, &rapidjson::Value::IsArray, rule);
  if (!value) return std::nullopt;
  std::vector<std::string> texts;
  // The capacity applies to each string, not to the list. An empty list gives an empty vector,
  // which a caller can tell from an absent field.
  for (const rapidjson::Value& element : value->GetArray()) {
    if (!element.IsString()) Refuse(name, std::string(rule));
    texts.push_back(GameTextOf(name, element, capacity));
  }
  return texts;
}

std::string RequestFields::GameText(std::string_view name, std::size_t capacity) const {
  std::optional<std::string> text = OptionalGameText(name, capacity);
  if (!text) Refuse(name, "is missing", "missing-field");
  return *text;
}

std::string RequestFields::Path(std::string_view name) const {
  const rapidjson::Value* value = Typed(name, &rapidjson::Value::IsString, "must be a file name");
  if (!value) Refuse(name, "is missing", "missing-field");
  if (StringOf(*value).empty()) Refuse(name, "must be a file name");
  // Unlike the game's texts, a path stays in the bytes the request gave, with no Latin-1
  // conversion and no length limit.
  return std::string(StringOf(*value));
}

std::optional<bool> RequestFields::OptionalFlag(std::string_view name) const {
  const rapidjson::Value* value = Typed(name, &rapidjson::Value::IsBool, "must be true or false");
  if (!value) return std::nullopt;
  return value->GetBool();
}

std::optional<std::size_t> RequestFields::OptionalChoice(std::string_view name,
                                                         const std::vector<std::string_view>& words) const {
  const rapidjson::Value* value = FindMember(request_, name);
  if (!value) return std::nullopt;
  // A value that is not a string skips the search and ends in the same refusal as an unknown word,
  // which lists the words allowed.
  if (value->IsString()) {
    std::size_t index = 0;
    for (std::string_view word : words) {
      if (StringOf(*value) == word) return index;
      ++index;
    }
  }
  std::string list;
  for (std::string_view word : words) list += (list.empty() ? "\"" : ", \"") + std::string(word) + "\"";
  Refuse(name, "must be one of " + list);
}

std::optional<std::string> RequestFields::OptionalEntry(std::string_view name, KeyFilter filter,
                                                        std::size_t capacity) const {
  const bool whole = filter == KeyFilter::WholeNumber;
  const auto refuse = [&] {
    Refuse(name, std::string("must be ") + (whole ? "a whole number" : "a number") +
                     ", 0 or more, that fits in the field's " + IntToText(static_cast<long long>(capacity)) +
                     " characters");
  };
  const rapidjson::Value* value = FindMember(request_, name);
  if (!value) return std::nullopt;
  if (!value->IsNumber()) refuse();
  const double number = value->GetDouble();
  // Runs before the conversion below, so a whole number field never casts a fraction or a value
  // too large for the integer type.
  if (number < 0 || (whole && !IsWhole(number))) refuse();
  std::string text = whole ? IntToText(static_cast<long long>(number)) : FloatToText(number);
  // The length is that of the written number: 1000 needs four characters and is refused by a field
  // of three. The filter then refuses any text whose characters the field would not accept, such
  // as an exponent.
  if (text.size() > capacity || !FilterKeeps(filter, text)) refuse();
  return text;
}

std::optional<std::string> RequestFields::OptionalEntry(const EntryField& field) const {
  // A field with no key filter whose arrows step no value holds a text, as
  // one with the printable filter does; the others hold numbers.
  const bool text =
      field.Filter() == KeyFilter::Printable || (field.Filter() == KeyFilter::None && field.ArrowStepSize() == 0);
  if (text) return OptionalText(field);
  return OptionalEntry(field.Name(), field.Filter(), field.Length());
}

std::optional<std::string> RequestFields::OptionalText(const EntryField& field) const {
  std::optional<std::string> text = OptionalGameText(field.Name(), field.Length());
  // TakesTyped sees the Latin-1 text, already known to fit the field's length.
  if (text && !field.TakesTyped(*text))
    Refuse(field.Name(), "may hold only characters a player can type, no control characters");
  return text;
}
