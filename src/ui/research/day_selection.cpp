/*
 * Keeps a day list and a scroll bar on the same day and calls redraw_ once for a move of either.
 * The control that did not move is set with its signals blocked, since its own signal would
 * otherwise come back here and redraw again.
 */
#include "ui/research/day_selection.h"

#include <QSignalBlocker>

#include "ui/frame/text_convert.h"

DaySelection::DaySelection(QListWidget* list, QScrollBar* scrollBar, std::function<void()> redraw)
    : QObject(list), list_(list), scrollBar_(scrollBar), redraw_(std::move(redraw)) {
  connect(list_, &QListWidget::itemSelectionChanged, this, &DaySelection::LineClicked);
  connect(scrollBar_, &QScrollBar::valueChanged, this, &DaySelection::Scrolled);
}

int DaySelection::SelectedLine() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  return selected.isEmpty() ? -1 : list_->row(selected.front());
}

void DaySelection::Refill(const std::vector<std::string>& lines) {
  // Read before clear(), which drops the selection. A row beyond the new count is not selected
  // again.
  const int selected = SelectedLine();
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const std::string& line : lines) list_->addItem(ToQt(line));
  if (selected >= 0 && selected < list_->count()) list_->setCurrentRow(selected);
}

void DaySelection::SetPosition(int position) {
  const QSignalBlocker quiet(scrollBar_);
  scrollBar_->setValue(position);
}

void DaySelection::LineClicked() {
  const int selected = SelectedLine();
  if (selected < 0) return;
  // Rows count from 0 and positions from 1, so row 4 goes to position 5.
  SetPosition(selected + 1);
  redraw_();
}

void DaySelection::Scrolled() {
  {
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(scrollBar_->value() - 1);
  }
  redraw_();
}
