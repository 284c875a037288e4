#include "ui/frame/whole_text_field.h"

#include <QEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// Below this size a figure would no longer be read; the smallest size is
// taken then even if the text does not fit.
constexpr int kSmallestPixelSize = 5;
// The line edit's own margin on each side of its text.
constexpr int kTextMargin = 2;

// The width the field gives its text.
int TextRoom(const QLineEdit& field) {
  QStyleOptionFrame option;
  option.initFrom(&field);
  option.rect = field.rect();
  option.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
  const QRect contents = field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
  return contents.marginsRemoved(field.textMargins()).width() - 2 * kTextMargin;
}

// The font the field would have of its own: its window's.
QFont InheritedFont(const QLineEdit& field) {
  return field.parentWidget() ? field.parentWidget()->font() : field.font();
}

void Fit(QLineEdit& field) {
  const QFont inherited = InheritedFont(field);
  const int room = TextRoom(field);
  if (QFontMetrics(inherited).horizontalAdvance(field.text()) <= room) {
    // Back to the window's font, followed as it changes.
    if (field.testAttribute(Qt::WA_SetFont)) field.setFont(QFont());
    return;
  }
  QFont smaller = inherited;
  int size = QFontInfo(inherited).pixelSize();
  do {
    smaller.setPixelSize(--size);
  } while (size > kSmallestPixelSize && QFontMetrics(smaller).horizontalAdvance(field.text()) > room);
  field.setFont(smaller);
}

// Fits the field again when its size or its window changes.
class FitWatcher : public QObject {
 public:
  explicit FitWatcher(QLineEdit* field) : QObject(field), field_(*field) { field->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == &field_ && (type == QEvent::Resize || type == QEvent::ParentChange)) Fit(field_);
    return false;
  }

 private:
  QLineEdit& field_;
};
}  // namespace

void KeepTextWhole(QLineEdit* field) {
  new FitWatcher(field);
  QObject::connect(field, &QLineEdit::textChanged, field, [field] { Fit(*field); });
  Fit(*field);
}
