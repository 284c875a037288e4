/*
 * Carries values both ways between a request's fields and a form model, matching them by name.
 * FormRequestNames tells a caller which names to allow, FillForm puts the request's values into
 * the model, and FormAnswer writes the model's state out as JSON. The field and choice names come
 * from the model itself, so no list of them is kept here.
 */
#include "serve_form.h"

#include <optional>
#include <string>
#include <utility>

#include "forms/form_model.h"
#include "game/form_fields.h"

std::vector<std::string_view> FormRequestNames(const FormModel& model, std::initializer_list<std::string_view> others) {
  std::vector<std::string_view> names(others);
  for (const EntryField& field : model.Fields()) names.push_back(field.Name());
  for (const ChoiceField& choice : model.Choices()) names.push_back(choice.Name());
  return names;
}

namespace {
bool Named(std::initializer_list<std::string_view> names, const std::string& name) {
  for (std::string_view named : names) {
    if (named == name) return true;
  }
  return false;
}

// The item the request gives for the choice: by its word, or for a flag by true or false.
std::optional<std::size_t> GivenItem(const ChoiceField& choice, const RequestFields& fields, bool flag) {
  if (flag) {
    const std::optional<bool> on = fields.OptionalFlag(choice.Name());
    // A flag left out is not the same as false: it leaves the choice as the model has it, while
    // false picks item 1.
    if (!on) return std::nullopt;
    return *on ? 0 : 1;
  }
  std::vector<std::string_view> words(choice.Items().begin(), choice.Items().end());
  return fields.OptionalChoice(choice.Name(), words);
}
}  // namespace

void FillForm(FormModel& model, const RequestFields& fields, std::initializer_list<std::string_view> flags) {
  // Reading a value can throw, so both lists are filled before the model is touched. Typing inside
  // the first loop would leave earlier fields changed when a later one is refused.
  std::vector<std::pair<EntryField*, std::string>> typed;
  for (const EntryField& field : model.Fields()) {
    if (std::optional<std::string> text = fields.OptionalEntry(field))
      typed.emplace_back(model.FindField(field.Name()), std::move(*text));
  }
  std::vector<std::pair<ChoiceField*, int>> chosen;
  for (const ChoiceField& choice : model.Choices()) {
    if (const std::optional<std::size_t> item = GivenItem(choice, fields, Named(flags, choice.Name())))
      chosen.emplace_back(model.FindChoice(choice.Name()), static_cast<int>(*item));
  }
  // Fields are left in the model's order, whatever order the request gave them in, so the exit
  // rules run in the same sequence each time.
  for (auto& [field, text] : typed) model.TypeAndLeave(*field, text);
  for (auto& [choice, item] : chosen) model.Choose(*choice, item);
}

void FormAnswer(JsonWriter& w, const FormModel& model) {
  const auto shown = w.Object("form");
  for (const EntryField& field : model.Fields()) {
    switch (field.Filter()) {
      case KeyFilter::WholeNumber: w.Number(field.Name(), QuantityFromText(field.Text())); break;
      case KeyFilter::Decimal: w.Number(field.Name(), AmountFromText(field.Text())); break;
      case KeyFilter::None:
      case KeyFilter::Printable: w.Text(field.Name(), field.Text()); break;
    }
  }
  for (const ChoiceField& choice : model.Choices()) w.Text(choice.Name(), choice.SelectedWord());
}
