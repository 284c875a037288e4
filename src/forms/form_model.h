#pragma once
// The Qt-free model of a window that takes input: its entry fields and
// choices, its status line, and what the player's keys, exits and choices
// do to them. A window binds its widgets to the model and shows what it
// holds; `taviro-tool serve` types into the same fields and presses the same
// buttons, so both front ends run one copy of every rule. Questions go
// through the game's host, refusals come back as the model's own message.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/choice_field.h"
#include "forms/entry_field.h"

// What pressing a button did: done (the window closes), or refused with the
// message the window shows and serve answers as its error.
struct ActionResult {
  bool bDone = false;
  std::string sMessage;
};

class FormModel {
 public:
  FormModel() = default;
  FormModel(const FormModel&) = delete;
  FormModel& operator=(const FormModel&) = delete;
  virtual ~FormModel() = default;

  // In the order the window lists them (and serve types them in).
  const std::deque<EntryField>& Fields() const { return fields_; }
  const std::deque<ChoiceField>& Choices() const { return choices_; }
  // By name; nullptr for a name the model does not have.
  EntryField* FindField(std::string_view name);
  ChoiceField* FindChoice(std::string_view name);
  // The status line, where the model has one.
  const std::string& Status() const { return status_; }

  // Runs after every change of what the model holds.
  void Listen(std::function<void()> changed);

  // The player's keys: the text as typing or pasting left it, which the
  // field must take (see EntryField::TakesEdit); false, changing nothing,
  // when it does not. The listeners are not told: the edit that typed it
  // shows it already, and nothing the model computes changes before Enter
  // or the field's exit.
  bool Edit(EntryField& field, const std::string& text);
  // The player leaves the field: its exit rule applies.
  void Leave(EntryField& field);
  // An arrow key on the field: its value moves by the arrow step. Returns
  // the conversion message when the text is no number, else empty.
  std::string Arrow(EntryField& field, ArrowKey key);
  // The player empties the field, types the text and leaves it, as serve
  // does with a request's field. False, changing nothing, when the field
  // cannot take the text.
  bool TypeAndLeave(EntryField& field, const std::string& text);
  // The player clicks an item (-1 or an index outside the items: none).
  void Choose(ChoiceField& choice, int item);

  // Enter: what the window computes from its fields, computed again.
  void Recompute();

 protected:
  EntryField& AddField(std::string name, EntryRule rule, std::string opening);
  ChoiceField& AddChoice(std::string name, std::string title, std::vector<std::string> items, int selected);
  // A value the program puts in a field, kept whole. Set and SetStatus
  // change the model quietly: the action that calls them ends with Changed.
  void Set(EntryField& field, std::string text);
  void SetStatus(std::string text);
  // Tells the listeners that what the model holds has changed.
  void Changed();
  // What the window computes from its fields (a quick analysis).
  virtual void Analyse() {}
  // Runs after a field's exit rule; the order forms analyse again.
  virtual void FieldLeft(EntryField& /*field*/) {}
  // Runs after the player clicks an item of the choice, for a setting
  // that takes effect at once.
  virtual void ChoiceMade(ChoiceField& /*choice*/) {}

 private:
  std::deque<EntryField> fields_;
  std::deque<ChoiceField> choices_;
  std::string status_;
  std::vector<std::function<void()>> listeners_;
};
