#pragma once
// Mouse input on item views as a player gives it.
#include <QAbstractItemView>
#include <QTest>

// Clicks the centre of the item at the index.
inline void ClickItem(QAbstractItemView* view, const QModelIndex& index) {
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// A double click as the platform delivers one: a click, then the double
// click, on the centre of the item at the index.
inline void DoubleClickItem(QAbstractItemView* view, const QModelIndex& index) {
  const QPoint at = view->visualRect(index).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}
