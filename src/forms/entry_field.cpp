#include "forms/entry_field.h"

EntryField::EntryField(std::string name, EntryRule rule, std::string opening)
    : name_(std::move(name)), rule_(std::move(rule)), text_(std::move(opening)) {}

namespace {
// Whether `edited` is `text` with one run of characters taken out, as
// Backspace, Delete or cutting a selection leaves it.
bool IsDeletionFrom(const std::string& text, const std::string& edited) {
  if (edited.size() >= text.size()) return false;
  std::size_t prefix = 0;
  while (prefix < edited.size() && edited[prefix] == text[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < edited.size() - prefix && edited[edited.size() - 1 - suffix] == text[text.size() - 1 - suffix])
    ++suffix;
  return prefix + suffix == edited.size();
}
}  // namespace

bool EntryField::TakesEdit(const std::string& edited) const {
  if (edited.size() > rule_.length && !IsDeletionFrom(text_, edited)) return false;
  return FilterKeeps(rule_.filter, edited);
}

bool EntryField::TakesTyped(const std::string& typed) const {
  return typed.size() <= rule_.length && FilterKeeps(rule_.filter, typed);
}
