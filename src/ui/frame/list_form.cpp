/*
 * Keeps a single list box filled with text lines, either rebuilt whole by Refill or extended by
 * InsertFirst. Both make their items through MakeItem, so the lines share one height, as the
 * uniform item sizes require.
 */
#include "ui/frame/list_form.h"

#include <QVBoxLayout>

#include "ui/frame/text_convert.h"

namespace {
constexpr int kLineHeight = 16;

QListWidgetItem* MakeItem(const QString& text) {
  auto* item = new QListWidgetItem(text);
  item->setSizeHint(QSize(0, kLineHeight));
  // A line cut off by the window's width can still be read in full.
  item->setToolTip(text);
  return item;
}
}  // namespace

TListForm::TListForm(WindowServices& services, const QString& caption, int helpContext, CreationEventSkip skip,
                     bool sorted)
    : TChildForm(services, caption, helpContext, skip, true), list_(new QListWidget(this)) {
  list_->setUniformItemSizes(true);
  list_->setSortingEnabled(sorted);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
}

QStringList TListForm::Lines() const {
  QStringList lines;
  for (int i = 0; i < list_->count(); ++i) lines << list_->item(i)->text();
  return lines;
}

bool TListForm::HasSelection() const {
  const QListWidgetItem* current = list_->currentItem();
  return current && current->isSelected();
}

void TListForm::Refill(const std::vector<std::string>& lines) {
  // Read before clear(), which drops the current row. The row is kept, not the text: with row 2
  // selected and only two new lines, nothing is selected again.
  const int selected = HasSelection() ? list_->currentRow() : -1;
  list_->clear();
  for (const std::string& line : lines) list_->addItem(MakeItem(ToQt(line)));
  if (selected >= 0 && selected < list_->count()) list_->setCurrentRow(selected);
}

// The line lands at row 0 only in an unsorted list; a sorted one puts it in its sorted place.
void TListForm::InsertFirst(const QString& line) { list_->insertItem(0, MakeItem(line)); }
