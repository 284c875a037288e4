#include "ui/frame/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>
#include <functional>

namespace {
// A radio item that leaves the Tab stop and the arrow keys to its group. Qt
// makes a focused item the only one Tab reaches, and moves between items by
// their places on the screen, so that Up does nothing in a row of items.
class RadioItem : public QRadioButton {
 public:
  RadioItem(const QString& text, QWidget* parent, std::function<void()> focused, std::function<void(int)> arrow)
      : QRadioButton(text, parent), focused_(std::move(focused)), arrow_(std::move(arrow)) {}

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QRadioButton::focusInEvent(event);
    focused_();
  }
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Left: arrow_(-1); break;
      case Qt::Key_Down:
      case Qt::Key_Right: arrow_(1); break;
      default: QRadioButton::keyPressEvent(event); break;
    }
  }

 private:
  std::function<void()> focused_;
  std::function<void(int)> arrow_;
};
}  // namespace

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setVerticalSpacing(2);
  const int perColumn = (static_cast<int>(items.size()) + columns - 1) / std::max(1, columns);
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new RadioItem(
        items[i], this, [this] { PlaceTabStop(); }, [this, i](int step) { Step(i, step); });
    buttons_->addButton(item, i);
    layout->addWidget(item, i % perColumn, i / perColumn);
  }
  PlaceTabStop();
  connect(buttons_, &QButtonGroup::idClicked, this, &TRadioGroup::Clicked);
  connect(buttons_, &QButtonGroup::idToggled, this, [this] { PlaceTabStop(); });
}

int TRadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void TRadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* item = buttons_->button(index)) {
    item->setChecked(true);
    return;
  }
  // An exclusive group keeps one item checked; it lets go only while not exclusive.
  buttons_->setExclusive(false);
  for (QAbstractButton* item : buttons_->buttons()) item->setChecked(false);
  buttons_->setExclusive(true);
}

QRadioButton* TRadioGroup::Item(int index) const { return static_cast<QRadioButton*>(buttons_->button(index)); }

int TRadioGroup::Count() const { return static_cast<int>(buttons_->buttons().size()); }

void TRadioGroup::PlaceTabStop() {
  const int stop = std::max(0, buttons_->checkedId());
  for (QAbstractButton* item : buttons_->buttons())
    item->setFocusPolicy(buttons_->id(item) == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioGroup::Step(int from, int step) {
  const int count = Count();
  for (int next = (from + step + count) % count; next != from; next = (next + step + count) % count) {
    QRadioButton* item = Item(next);
    if (!item->isEnabled()) continue;
    item->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    item->click();
    return;
  }
}
