/*
 * Turns the text of an entry field into a number, giving 0 and a message where the text does not
 * convert. FieldReader sends each field through the two free functions and gathers their messages.
 * Its kept message is not cleared, so one reader serves one pass over a form.
 */
#include "game/form_fields.h"

#include <charconv>

#include "core/number_text.h"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

std::int32_t QuantityFromText(const std::string& text, std::string* error) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  std::int32_t value = 0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last;
  // from_chars accepts a leading minus but not a plus, so the plus is stepped over here.
  if (begin != end && *begin == '+') ++begin;
  const auto result = std::from_chars(begin, end, value);
  // The number must use up the whole trimmed text: "12a" stops at the a and is refused, as is a
  // value beyond 32 bits.
  if (begin != end && result.ec == std::errc() && result.ptr == end) return value;
  if (error) *error = "'" + text + "' is not a valid integer value";
  return 0;
}

double AmountFromText(const std::string& text, std::string* error) { return TextToFloat(text, error).value_or(0.0); }

std::int32_t FieldReader::Quantity(const std::string& text) {
  // Only a text of length zero counts as empty; blanks alone go on to the conversion and leave a
  // message.
  if (emptyAsZero_ && text.empty()) return 0;
  std::string error;
  const std::int32_t value = QuantityFromText(text, &error);
  Keep(error);
  return value;
}

double FieldReader::Amount(const std::string& text) {
  if (emptyAsZero_ && text.empty()) return 0.0;
  std::string error;
  const double value = AmountFromText(text, &error);
  Keep(error);
  return value;
}

std::string FieldReader::Status() const { return firstError_.empty() ? kEighthsHint : firstError_; }

void FieldReader::Keep(const std::string& error) {
  // A field that converts passes an empty text, which leaves the slot free for a later message.
  if (firstError_.empty()) firstError_ = error;
}
