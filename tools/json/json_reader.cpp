#include "json_reader.h"

#include <rapidjson/reader.h>

// Builds the document from the reader's events, and refuses on the way what
// RapidJSON lets through: nesting too deep, a key given twice, and a string
// whose escapes make a lone low surrogate.
class StrictJsonHandler {
 public:
  explicit StrictJsonHandler(JsonDocument& json) : json_(json), document_(json.document_) {}

  const char* refusal = nullptr;

  bool Null() { return document_.Null(); }
  bool Bool(bool value) { return document_.Bool(value); }
  bool Int(int value) { return document_.Int(value); }
  bool Uint(unsigned value) { return document_.Uint(value); }
  bool Int64(std::int64_t value) { return document_.Int64(value); }
  bool Uint64(std::uint64_t value) { return document_.Uint64(value); }
  bool Double(double value) { return document_.Double(value); }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
    return document_.RawNumber(text, length, copy);
  }
  bool String(const char* text, rapidjson::SizeType length, bool copy) {
    return Encoded({text, length}) && document_.String(text, length, copy);
  }
  bool Key(const char* text, rapidjson::SizeType length, bool copy) {
    return Encoded({text, length}) && NewKey({text, length}) && document_.Key(text, length, copy);
  }
  bool StartObject() {
    if (!Enter()) return false;
    json_.objectStarts_.push_back(json_.keys_.size());
    return document_.StartObject();
  }
  bool EndObject(rapidjson::SizeType members) {
    --depth_;
    json_.keys_.resize(json_.objectStarts_.back());
    json_.objectStarts_.pop_back();
    return document_.EndObject(members);
  }
  bool StartArray() { return Enter() && document_.StartArray(); }
  bool EndArray(rapidjson::SizeType elements) {
    --depth_;
    return document_.EndArray(elements);
  }

 private:
  bool Refuse(const char* why) {
    refusal = why;
    return false;
  }

  bool Enter() {
    if (depth_ == kJsonMostDepth) return Refuse("nested too deeply");
    ++depth_;
    return true;
  }

  // A key not given before in the object open now; its few keys are
  // searched one by one, many in a set, so that no line costs more than
  // its length.
  bool NewKey(std::string_view key) {
    std::vector<std::string_view>& keys = json_.keys_;
    const std::size_t start = json_.objectStarts_.back();
    const std::size_t count = keys.size() - start;
    if (count < kFewKeys) {
      for (std::size_t i = start; i < keys.size(); ++i)
        if (keys[i] == key) return Refuse("duplicate key");
    } else {
      const std::size_t level = json_.objectStarts_.size() - 1;
      if (json_.manyKeys_.size() <= level) json_.manyKeys_.resize(level + 1);
      std::unordered_set<std::string_view>& set = json_.manyKeys_[level];
      if (count == kFewKeys) {
        set.clear();
        set.insert(keys.begin() + static_cast<std::ptrdiff_t>(start), keys.end());
      }
      if (!set.insert(key).second) return Refuse("duplicate key");
    }
    keys.push_back(key);
    return true;
  }

  static constexpr std::size_t kFewKeys = 16;

  // RapidJSON checks the bytes of a string but writes the escape of a lone
  // low surrogate (\udc00) as its three UTF-8 bytes, which are none.
  bool Encoded(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      if (static_cast<unsigned char>(text[i]) == 0xED && static_cast<unsigned char>(text[i + 1]) >= 0xA0)
        return Refuse("lone low surrogate");
    }
    return true;
  }

  JsonDocument& json_;
  rapidjson::Document& document_;
  int depth_ = 0;
};

namespace {

constexpr unsigned kParseFlags = rapidjson::kParseInsituFlag | rapidjson::kParseValidateEncodingFlag |
                                 rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag;

// What RapidJSON's error means, in the words the tools' errors use.
const char* ErrorWords(rapidjson::ParseErrorCode code, std::string_view text, std::size_t at) {
  switch (code) {
    case rapidjson::kParseErrorDocumentRootNotSingular: return "unexpected text after the value";
    case rapidjson::kParseErrorObjectMissName: return "expected a key in quotes";
    case rapidjson::kParseErrorObjectMissColon: return "expected ':'";
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket: return "expected ',' or '}'";
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket: return "expected ',' or ']'";
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex: return "expected four hex digits";
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid: return "high surrogate without its low half";
    case rapidjson::kParseErrorStringEscapeInvalid:
      // RapidJSON says the same of a control character in a string.
      return at < text.size() && static_cast<unsigned char>(text[at]) < 0x20 ? "control character in a string"
                                                                             : "unknown escape";
    case rapidjson::kParseErrorStringMissQuotationMark: return "unfinished string";
    case rapidjson::kParseErrorStringInvalidEncoding: return "invalid UTF-8";
    case rapidjson::kParseErrorNumberTooBig: return "number out of range";
    case rapidjson::kParseErrorNumberMissFraction:
    case rapidjson::kParseErrorNumberMissExponent: return "expected a digit";
    default: return "expected a value";
  }
}

}  // namespace

bool JsonDocument::Parse(std::string_view text, std::string& error) {
  // The values of the text read before go with the room they took.
  document_.SetNull();
  allocator_.Clear();
  keys_.clear();
  objectStarts_.clear();
  std::size_t at = text.find('\0');
  const char* why = at == std::string_view::npos ? nullptr : "NUL byte";
  if (!why) {
    text_.assign(text);
    StrictJsonHandler handler(*this);
    rapidjson::InsituStringStream stream(text_.data());
    bool parsed = false;
    auto generate = [&](rapidjson::Document& document) {
      (void)document;  // the handler builds it
      parsed = !reader_.Parse<kParseFlags>(stream, handler).IsError();
      return parsed;
    };
    document_.Populate(generate);
    if (parsed) return true;
    at = reader_.GetErrorOffset();
    // RapidJSON tells where a misspelt true, false or null stopped matching;
    // the error points at the word's start.
    if (reader_.GetParseErrorCode() == rapidjson::kParseErrorValueInvalid)
      while (at > 0 && text[at - 1] >= 'a' && text[at - 1] <= 'z') --at;
    why = handler.refusal ? handler.refusal : ErrorWords(reader_.GetParseErrorCode(), text, at);
  }
  document_.SetNull();
  error = std::string(why) + " at character " + std::to_string(at + 1);
  return false;
}

const rapidjson::Value* FindMember(const rapidjson::Value& object, std::string_view key) {
  for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member) {
    if (StringOf(member->name) == key) return &member->value;
  }
  return nullptr;
}
