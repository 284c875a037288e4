#include "game/form_fields.h"

#include "game/order_entry.h"

std::int32_t FieldReader::Quantity(const std::string& text) {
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
  if (firstError_.empty()) firstError_ = error;
}
