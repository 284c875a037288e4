/*
 * Overlays the fill and time words a request gives on values the caller already holds, and writes
 * such values back as the same words.
 */
#include "serve_order_fields.h"

#include <string>

void ReadOrderTerms(const RequestFields& fields, std::uint8_t& fillHow, std::uint8_t& timeLimit) {
  if (const auto fill = fields.OptionalChoice("fill", kFillChoices)) fillHow = *fill;
  if (const auto time = fields.OptionalChoice("time", kTimeChoices)) timeLimit = *time;
}

void AddOrderTerms(JsonWriter& form, std::uint8_t fillHow, std::uint8_t timeLimit) {
  form.Text("fill", ChoiceWord(kFillChoices, fillHow));
  form.Text("time", ChoiceWord(kTimeChoices, timeLimit));
}
