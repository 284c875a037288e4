#pragma once
// One entry field of a window's model: the text it holds, how many
// characters typing may put in it, its key filter, its arrow step and its
// exit rule. The text is always the field's own: a value the program sets
// is kept whole, however long, while typing never makes the text longer
// than the field's length.
#include <cstddef>
#include <functional>
#include <string>

#include "forms/entry_keys.h"

struct EntryRule {
  std::size_t length = 0;  // the most characters typing may put in the field
  KeyFilter filter = KeyFilter::None;
  double arrowStep = 0;  // what Up and Down add and take off; 0 leaves the arrows to the cursor
  // The text once the player leaves the field; none keeps it as typed.
  std::function<std::string(const std::string&)> exit;
};

class EntryField {
 public:
  // name is the member a serve request gives the field's value in.
  EntryField(std::string name, EntryRule rule, std::string opening);

  const std::string& Name() const { return name_; }
  const std::string& Text() const { return text_; }
  std::size_t Length() const { return rule_.length; }
  KeyFilter Filter() const { return rule_.filter; }
  double ArrowStepSize() const { return rule_.arrowStep; }

  // Whether the key filter keeps a key typed into the field as it stands.
  bool TakesKey(char typed) const { return FilterKey(rule_.filter, typed, text_); }
  // Whether an edit of the text (keys typed, text pasted or deleted) is
  // taken: every character passes the key filter, and the text is no longer
  // than the field's length, unless the edit only deletes from a longer
  // text the program set.
  bool TakesEdit(const std::string& edited) const;
  // Whether the text can be typed into the emptied field.
  bool TakesTyped(const std::string& typed) const;

 private:
  friend class FormModel;

  std::string name_;
  EntryRule rule_;
  std::string text_;
};
