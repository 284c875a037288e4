#include "forms/entry_field.h"

#include <algorithm>

EntryField::EntryField(std::string name, EntryRule rule, std::string opening)
    : name_(std::move(name)), rule_(std::move(rule)), text_(std::move(opening)) {}

namespace {
// How an edit changed the text: the run of characters it put in where one
// run (perhaps empty) was taken out, read as the longest unchanged start and
// end of the text.
struct TextChange {
  std::string inserted;
  std::string kept;  // the text with the run taken out, which the run goes into
};

TextChange ChangeOf(const std::string& text, const std::string& edited) {
  const std::size_t shorter = std::min(text.size(), edited.size());
  std::size_t prefix = 0;
  while (prefix < shorter && edited[prefix] == text[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < shorter - prefix && edited[edited.size() - 1 - suffix] == text[text.size() - 1 - suffix]) ++suffix;
  TextChange change;
  change.inserted = edited.substr(prefix, edited.size() - prefix - suffix);
  change.kept = edited.substr(0, prefix) + edited.substr(edited.size() - suffix);
  return change;
}
}  // namespace

bool EntryField::TakesEdit(const std::string& edited) const {
  const TextChange change = ChangeOf(text_, edited);
  // Deleting may always act, even on a longer text the program set.
  if (edited.size() > rule_.length && !change.inserted.empty()) return false;
  return FilterKeepsTypedInto(rule_.filter, change.inserted, change.kept);
}

bool EntryField::TakesTyped(const std::string& typed) const {
  return typed.size() <= rule_.length && FilterKeeps(rule_.filter, typed);
}
