#pragma once
// The "Fill instructions:" and "Time limit:" choices of an order window:
// their names, titles and words, and the settings their items stand for.
#include <cstdint>
#include <string>
#include <vector>

class ChoiceField;

struct OrderTermChoice {
  std::string name;
  std::string title;
  std::vector<std::string> items;
  int selected;
};

// "AON", "Any part", opened on the fill instruction.
OrderTermChoice FillChoice(std::uint8_t fillHow);
// "Day", "GTC", opened on the time limit.
OrderTermChoice TimeChoice(std::uint8_t timeLimit);
// The settings the selected items stand for; none selected: "AON", "GTC".
std::uint8_t FillHowOf(const ChoiceField& choice);
std::uint8_t TimeLimitOf(const ChoiceField& choice);
