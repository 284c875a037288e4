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

  // Whether the key filter keeps a key typed into `into`, the field's text
  // once the key has replaced its selection.
  bool TakesKey(char typed, const std::string& into) const { return FilterKey(rule_.filter, typed, into); }
  // Whether an edit of the text (keys typed, text pasted or deleted) is
  // taken: each character it puts in passes the key filter, typed into the
  // text it goes into (what the field held is not judged again), and typing
  // never makes the text longer than the field's length; deleting, even
  // from a longer text the program set, always acts.
  bool TakesEdit(const std::string& edited) const;
  // Whether the text can be typed into the emptied field.
  bool TakesTyped(const std::string& typed) const;

 private:
  friend class FormModel;

  std::string name_;
  EntryRule rule_;
  std::string text_;
};
