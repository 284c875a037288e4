/*
 * Sets up the JSON writer, prints its finished tree and converts numbers and texts for it.
 */
#include "json_field_writer.h"

#include "json/game_text.h"
#include "json/json_number.h"

JsonFieldWriter::JsonFieldWriter(std::ostream& out) : out_(out) { open_.push_back(&root_); }

void JsonFieldWriter::Finish() { out_ << root_.dump(2) << '\n'; }

// Non-finite values are sorted out first, because casting NaN or an infinity to long long is
// undefined.
nlohmann::ordered_json JsonFieldWriter::Number(double value) {
  if (const char* name = NonFiniteName(value)) return name;
  if (IsWrittenWhole(value)) return static_cast<long long>(value);
  return value;
}

std::string JsonFieldWriter::GameText(const std::string& latin1) {
  std::string utf8;
  AppendLatin1AsUtf8(utf8, latin1);
  return utf8;
}
