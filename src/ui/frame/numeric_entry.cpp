/*
 * Two event filters add keyboard and focus rules to a QLineEdit without subclassing it. A key
 * press goes first to the arrow step, which replaces the number in the field, and then to the key
 * filter, which either lets the edit have the key or swallows it with a beep. The second filter
 * watches focus changes and reports when the edit is left. Both are children of the edit they
 * watch, so they live as long as it does.
 */
#include "ui/frame/numeric_entry.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/number_text.h"
#include "ui/frame/text_convert.h"

namespace {
class NumericEntryFilter : public QObject {
 public:
  NumericEntryFilter(QLineEdit* edit, KeyFilter filter, double step, std::function<void()> beep,
                     std::function<void(const std::string&)> showError)
      : QObject(edit),
        edit_(edit),
        filter_(filter),
        step_(step),
        beep_(std::move(beep)),
        showError_(std::move(showError)) {}

 protected:
  // Returning true swallows the key; returning false lets the edit handle it as usual.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != edit_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The arrow step comes before the filter test, so it also works with KeyFilter::None. With a
    // step set, Left and Right change the number instead of moving the caret.
    if (step_ > 0 && Arrow(key->key())) return true;
    if (filter_ == KeyFilter::None || key->text().isEmpty()) return false;
    // Tab moves to the next field; it is not a typed character.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
    // Delete is a key, not a typed character.
    const char16_t ch = key->text().at(0).unicode();
    if (ch == 127) return false;
    // A character above 255 does not fit in a char and is tested as '\0': the euro sign, U+20AC,
    // would otherwise be cut to 0xAC, a different character.
    const char typed = ch < 256 ? static_cast<char>(ch) : '\0';
    if (!FilterKey(filter_, typed, FromQt(edit_->text()))) {
      beep_();
      return true;
    }
    return false;
  }

 private:
  bool Arrow(int qtKey) {
    ArrowKey key = ArrowKey::None;
    switch (qtKey) {
      case Qt::Key_Left: key = ArrowKey::Left; break;
      case Qt::Key_Up: key = ArrowKey::Up; break;
      case Qt::Key_Right: key = ArrowKey::Right; break;
      case Qt::Key_Down: key = ArrowKey::Down; break;
      default: return false;
    }
    // The result holds either a new value or an error text. On an error the field keeps what was
    // typed, and the key is still used up.
    const ArrowResult r = ArrowStep(FromQt(edit_->text()), key, step_);
    if (r.value) {
      edit_->setText(ToQt(FloatToText(*r.value)));
    } else {
      showError_(r.error);
    }
    return true;
  }

  QLineEdit* edit_;
  KeyFilter filter_;
  double step_;
  std::function<void()> beep_;
  std::function<void(const std::string&)> showError_;
};

class EditExitFilter : public QObject {
 public:
  EditExitFilter(QLineEdit* edit, std::function<void()> left) : QObject(edit), edit_(edit), left_(std::move(left)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == edit_ && event->type() == QEvent::FocusOut) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // Switching to another window or opening a popup menu also takes the focus, but the player
      // has not finished with the field then.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) left_();
    }
    return false;
  }

 private:
  QLineEdit* edit_;
  std::function<void()> left_;
};
}  // namespace

void AttachNumericEntry(QLineEdit* edit, KeyFilter filter, double arrowStep, int maxLength, std::function<void()> beep,
                        std::function<void(const std::string&)> showError) {
  if (maxLength > 0) edit->setMaxLength(maxLength);
  edit->installEventFilter(new NumericEntryFilter(edit, filter, arrowStep, std::move(beep), std::move(showError)));
}

void OnEditExit(QLineEdit* edit, std::function<void()> left) {
  edit->installEventFilter(new EditExitFilter(edit, std::move(left)));
}
