#include "ui/frame/form_binding.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include "forms/form_model.h"
#include "ui/frame/radio_group.h"
#include "ui/frame/text_convert.h"

namespace {
// Lets an edit of the widget through only when the field takes it, so that
// typing and pasting obey the field's length and filter while a longer
// value the program set stays whole.
class FieldValidator : public QValidator {
 public:
  FieldValidator(const EntryField& field, QObject* parent) : QValidator(parent), field_(field) {}
  State validate(QString& input, int& /*pos*/) const override {
    return field_.TakesEdit(FromQt(input)) ? Acceptable : Invalid;
  }

 private:
  const EntryField& field_;
};

ArrowKey ArrowOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left: return ArrowKey::Left;
    case Qt::Key_Up: return ArrowKey::Up;
    case Qt::Key_Right: return ArrowKey::Right;
    case Qt::Key_Down: return ArrowKey::Down;
    default: return ArrowKey::None;
  }
}
}  // namespace

TFormBinding::TFormBinding(FormModel& model, std::function<void()> beep,
                           std::function<void(const std::string&)> showError, std::function<bool()> fieldsLive)
    : model_(model), beep_(std::move(beep)), showError_(std::move(showError)), fieldsLive_(std::move(fieldsLive)) {
  model_.Listen([this] { Show(); });
}

void TFormBinding::Bind(QLineEdit* edit, EntryField& field) {
  edits_.push_back({edit, &field});
  edit->setText(ToQt(field.Text()));
  edit->setValidator(new FieldValidator(field, edit));
  edit->installEventFilter(this);
  connect(edit, &QLineEdit::textEdited, this, [this, edit, &field](const QString& text) {
    if (!model_.Edit(field, FromQt(text))) edit->setText(ToQt(field.Text()));
  });
}

void TFormBinding::Bind(TRadioGroup* group, ChoiceField& choice) {
  choices_.push_back({group, &choice});
  group->SetItemIndex(choice.Selected());
  connect(group, &TRadioGroup::Clicked, this, [this, &choice](int item) { model_.Choose(choice, item); });
}

void TFormBinding::Show() {
  for (const BoundEdit& bound : edits_) {
    const QString text = ToQt(bound.field->Text());
    if (bound.edit->text() != text) bound.edit->setText(text);
  }
  for (const BoundChoice& bound : choices_) {
    if (bound.group->ItemIndex() != bound.choice->Selected()) bound.group->SetItemIndex(bound.choice->Selected());
  }
}

TFormBinding::BoundEdit* TFormBinding::Bound(QObject* watched) {
  for (BoundEdit& bound : edits_) {
    if (bound.edit == watched) return &bound;
  }
  return nullptr;
}

bool TFormBinding::eventFilter(QObject* watched, QEvent* event) {
  BoundEdit* bound = Bound(watched);
  if (!bound) return false;
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    return KeyPressed(*bound, key->key(), key->text());
  }
  if (event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Leaving the window or opening a menu does not leave the field.
    const bool leaves = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    if (leaves && fieldsLive_()) model_.Leave(*bound->field);
  }
  return false;
}

bool TFormBinding::KeyPressed(BoundEdit& bound, int key, const QString& text) {
  EntryField& field = *bound.field;
  const ArrowKey arrow = ArrowOf(key);
  if (field.ArrowStepSize() > 0 && arrow != ArrowKey::None) {
    const std::string error = model_.Arrow(field, arrow);
    if (!error.empty()) showError_(error);
    return true;
  }
  if (field.Filter() == KeyFilter::None || text.isEmpty()) return false;
  // Tab moves to the next field and Delete is a key; neither is a typed character.
  if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
  const char16_t ch = text.at(0).unicode();
  if (ch == 127) return false;
  const char typed = ch < 256 ? static_cast<char>(ch) : '\0';
  // A key typed over a selection goes into the text without it.
  QString into = bound.edit->text();
  if (bound.edit->hasSelectedText()) into.remove(bound.edit->selectionStart(), bound.edit->selectionLength());
  if (field.TakesKey(typed, FromQt(into))) return false;
  beep_();
  return true;
}
