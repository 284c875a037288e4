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

// Fits the field's text as it changes, and again when the field's size or
// window changes; the room for the text is measured only then.
class TextFitter : public QObject {
 public:
  explicit TextFitter(QLineEdit* field) : QObject(field), field_(*field) {
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, &TextFitter::Fit);
    Measure();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == &field_ && (type == QEvent::Resize || type == QEvent::ParentChange)) Measure();
    return false;
  }

 private:
  void Measure() {
    room_ = TextRoom(field_);
    Fit();
  }

  void Fit() {
    // Most texts fit in the window's font, which the field then still has;
    // the widths of their characters added up show it without laying the
    // text out.
    if (!field_.testAttribute(Qt::WA_SetFont) && CharacterWidths(field_.fontMetrics()) <= room_) return;
    const QFont inherited = InheritedFont(field_);
    if (QFontMetrics(inherited).horizontalAdvance(field_.text()) <= room_) {
      // Back to the window's font, followed as it changes.
      field_.setFont(QFont());
      return;
    }
    QFont smaller = inherited;
    int size = QFontInfo(inherited).pixelSize();
    do {
      smaller.setPixelSize(--size);
    } while (size > kSmallestPixelSize && QFontMetrics(smaller).horizontalAdvance(field_.text()) > room_);
    field_.setFont(smaller);
  }

  int CharacterWidths(const QFontMetrics& metrics) const {
    int width = 0;
    for (const QChar c : field_.text()) width += metrics.horizontalAdvance(c);
    return width;
  }

  QLineEdit& field_;
  int room_ = 0;
};
}  // namespace

void KeepTextWhole(QLineEdit* field) { new TextFitter(field); }
