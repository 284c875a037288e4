#pragma once
// A radio group of a window's model: the words its items show, and the item
// selected (none is possible, as a damaged saved game may leave it).
#include <array>
#include <cstddef>
#include <string>
#include <vector>

class ChoiceField {
 public:
  // name is the member a serve request gives the chosen word in.
  ChoiceField(std::string name, std::string title, std::vector<std::string> items, int selected);

  const std::string& Name() const { return name_; }
  const std::string& Title() const { return title_; }
  const std::vector<std::string>& Items() const { return items_; }
  // The selected item, or -1 when none is.
  int Selected() const { return selected_; }
  // The word of the selected item; empty when none is selected.
  std::string SelectedWord() const;
  // The item that shows the word, or -1.
  int ItemOf(const std::string& word) const;

 private:
  friend class FormModel;

  std::string name_;
  std::string title_;
  std::vector<std::string> items_;
  int selected_;
};

// Choices whose items stand for settings, listed in the items' order.

// The item of the setting; -1 when no item stands for it.
template <typename T, std::size_t N>
int SettingItem(const std::array<T, N>& settings, T setting) {
  for (std::size_t i = 0; i < N; ++i) {
    if (settings[i] == setting) return static_cast<int>(i);
  }
  return -1;
}

// The setting of the selected item; a choice with none selected leaves the
// setting as it is.
template <typename T, std::size_t N>
void StoreSelectedSetting(const ChoiceField& choice, const std::array<T, N>& settings, T& setting) {
  const int index = choice.Selected();
  if (index >= 0 && index < static_cast<int>(N)) setting = settings[static_cast<std::size_t>(index)];
}
