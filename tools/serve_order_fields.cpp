#include "serve_order_fields.h"

#include <string>

void ReadOrderTerms(const RequestFields& fields, std::uint8_t& fillHow, std::uint8_t& timeLimit) {
  if (const auto fill = fields.OptionalChoice("fill", kFillChoices)) fillHow = *fill;
  if (const auto time = fields.OptionalChoice("time", kTimeChoices)) timeLimit = *time;
}

void AddOrderTerms(JsonValue& form, std::uint8_t fillHow, std::uint8_t timeLimit) {
  form.Add("fill", std::string(ChoiceWord(kFillChoices, fillHow)));
  form.Add("time", std::string(ChoiceWord(kTimeChoices, timeLimit)));
}
