/*
 * Runs the player's actions on a window's fields and choices in a fixed order: the new value is
 * stored first, then the derived model's hook runs, then the listeners are told. Hooks therefore
 * see the new value, and listeners see what the hooks computed from it.
 */
#include "forms/form_model.h"

#include "core/number_text.h"

EntryField* FormModel::FindField(std::string_view name) {
  for (EntryField& field : fields_) {
    if (field.Name() == name) return &field;
  }
  return nullptr;
}

ChoiceField* FormModel::FindChoice(std::string_view name) {
  for (ChoiceField& choice : choices_) {
    if (choice.Name() == name) return &choice;
  }
  return nullptr;
}

void FormModel::Listen(std::function<void()> changed) { listeners_.push_back(std::move(changed)); }

bool FormModel::Edit(EntryField& field, const std::string& text) {
  if (!field.TakesEdit(text)) return false;
  field.text_ = text;
  return true;
}

void FormModel::Leave(EntryField& field) {
  // The exit rule sees the old text and its result is stored only when it returns, so anything
  // that needs the corrected text belongs in FieldLeft.
  if (field.rule_.exit) field.text_ = field.rule_.exit(field.text_);
  FieldLeft(field);
  Changed();
}

std::string FormModel::Arrow(EntryField& field, ArrowKey key) {
  const ArrowResult r = ArrowStep(field.text_, key, field.rule_.arrowStep);
  if (r.value) {
    // Goes round the field's length and exit rule, and runs no analysis; Leave or Recompute does
    // that.
    Set(field, FloatToText(*r.value));
    Changed();
  }
  return r.error;
}

bool FormModel::TypeAndLeave(EntryField& field, const std::string& text) {
  if (!field.TakesTyped(text)) return false;
  field.text_ = text;
  Leave(field);
  return true;
}

void FormModel::Choose(ChoiceField& choice, int item) {
  const bool valid = item >= 0 && item < static_cast<int>(choice.items_.size());
  choice.selected_ = valid ? item : -1;
  ChoiceMade(choice);
  Changed();
}

EntryField& FormModel::AddField(std::string name, EntryRule rule, std::string opening) {
  // A deque keeps references to its elements valid when it grows at the end, and the derived
  // models rely on this by holding pointers to their fields.
  return fields_.emplace_back(std::move(name), std::move(rule), std::move(opening));
}

ChoiceField& FormModel::AddChoice(std::string name, std::string title, std::vector<std::string> items, int selected) {
  return choices_.emplace_back(std::move(name), std::move(title), std::move(items), selected);
}

void FormModel::Recompute() {
  Analyse();
  Changed();
}

void FormModel::Set(EntryField& field, std::string text) { field.text_ = std::move(text); }

void FormModel::SetStatus(std::string text) { status_ = std::move(text); }

void FormModel::Changed() {
  // A listener must not call Listen, since growing the vector would invalidate this loop.
  for (const auto& listener : listeners_) listener();
}
