/*
 * Builds the radio buttons and gives each its position in the list as its id in the button group.
 * Selection, lookup and the Clicked signal all work by that id, so no separate index is kept.
 */
#include "ui/frame/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, int columns,
                         QWidget* parent)
    : QGroupBox(title, parent), buttons_(new QButtonGroup(this)) {
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(8, 4, 8, 4);
  layout->setVerticalSpacing(2);
  // Rounds up so that the last column is the short one: 7 items in 3 columns give (7 + 2) / 3 = 3
  // per column, and item 4 lands in row 1 of column 1.
  const int perColumn = (static_cast<int>(items.size()) + columns - 1) / std::max(1, columns);
  for (int i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(items[i], this);
    buttons_->addButton(item, i);
    layout->addWidget(item, i % perColumn, i / perColumn);
  }
  // Sent for clicks only, so SetItemIndex does not emit Clicked.
  connect(buttons_, &QButtonGroup::idClicked, this, &TRadioGroup::Clicked);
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

QRadioButton* TRadioGroup::Item(int index) const {
  return static_cast<QRadioButton*>(buttons_->button(index));
}

int TRadioGroup::Count() const { return static_cast<int>(buttons_->buttons().size()); }
