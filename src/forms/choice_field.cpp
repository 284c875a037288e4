/*
 * Looks up a radio group's words by item and its items by word, treating a selection outside the
 * list as none.
 */
#include "forms/choice_field.h"

ChoiceField::ChoiceField(std::string name, std::string title, std::vector<std::string> items, int selected)
    : name_(std::move(name)), title_(std::move(title)), items_(std::move(items)), selected_(selected) {}

std::string ChoiceField::SelectedWord() const {
  if (selected_ < 0 || selected_ >= static_cast<int>(items_.size())) return {};
  return items_[static_cast<std::size_t>(selected_)];
}

int ChoiceField::ItemOf(const std::string& word) const {
  // With duplicate words, the first item wins.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] == word) return static_cast<int>(i);
  }
  return -1;
}
