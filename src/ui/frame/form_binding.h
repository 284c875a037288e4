#pragma once
// Binds the widgets of a window to its model: an edit shows its field's text
// whole, takes the keys the field's filter keeps (dropped ones beep), grows
// by typing or pasting no longer than the field's length, steps the value
// with the arrow keys and applies the field's exit rule when the player
// leaves it; a radio group shows and sets its choice. Whatever the model
// changes is shown at once.
#include <QObject>
#include <functional>
#include <string>
#include <vector>

class ChoiceField;
class EntryField;
class FormModel;
class QLineEdit;
class TRadioGroup;

class TFormBinding : public QObject {
 public:
  // beep sounds for a dropped key; showError shows the message of an arrow
  // key on a field that holds no number; fieldsLive tells whether leaving
  // a field counts (not while the window closes). The binding must go
  // before the model does.
  TFormBinding(FormModel& model, std::function<void()> beep, std::function<void(const std::string&)> showError,
               std::function<bool()> fieldsLive);

  void Bind(QLineEdit* edit, EntryField& field);
  void Bind(TRadioGroup* group, ChoiceField& choice);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct BoundEdit {
    QLineEdit* edit;
    EntryField* field;
  };
  struct BoundChoice {
    TRadioGroup* group;
    ChoiceField* choice;
  };
  // Copies the model's texts and choices into the widgets that differ.
  void Show();
  BoundEdit* Bound(QObject* watched);
  bool KeyPressed(BoundEdit& bound, int key, const QString& text);

  FormModel& model_;
  std::function<void()> beep_;
  std::function<void(const std::string&)> showError_;
  std::function<bool()> fieldsLive_;
  std::vector<BoundEdit> edits_;
  std::vector<BoundChoice> choices_;
};
