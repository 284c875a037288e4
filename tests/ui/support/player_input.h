#pragma once
// The player's hands in window tests: clicks on items, radio items and
// buttons, typing into a field and leaving it.
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ui/frame/radio_group.h"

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

// A click on the item's round button; the empty space right of its text takes none.
inline void ClickItem(TRadioGroup* group, int item) {
  QRadioButton* button = group->Item(item);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

inline void ClickButton(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Whether the button stays where it is while it is held down, as the window's
// drawing covers the other controls (else the release would miss it).
inline bool StaysInPlaceWhileHeld(QPushButton* button) {
  QWidget* window = button->window();
  const QPoint place = button->mapTo(window, QPoint(0, 0));
  QTest::mousePress(button, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const bool stays = button->mapTo(window, QPoint(0, 0)) == place;
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-5, -5));  // off the button: no click
  return stays;
}

// Whether the player sees all of the field's text: its first character
// stands at the field's left edge or right of it, its last at the right edge
// or left of it, none cut off by the frame.
inline bool ShowsWholeText(QLineEdit* field) {
  field->setCursorPosition(static_cast<int>(field->text().size()));
  // The field places its text as it draws it.
  field->grab();
  const int middle = field->height() / 2;
  return field->cursorPositionAt(QPoint(3, middle)) == 0 &&
         field->cursorPositionAt(QPoint(field->width() - 4, middle)) == field->text().size();
}

// Puts the focus in the field, wipes its text and types the new one key by key.
inline void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

// Puts the focus in the field and pastes the text over all it holds.
inline void PasteInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  edit->insert(text);
}

// Tabs to the next field.
inline void Leave(QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_Tab); }

// The controls of a window, found by their names, and what the player does with them.
struct Controls {
  QWidget* window;

  QLineEdit* Edit(const char* name) const { return window->findChild<QLineEdit*>(name); }
  TRadioGroup* Group(const char* name) const { return window->findChild<TRadioGroup*>(name); }
  QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(name); }
  QString Text(const char* edit) const { return Edit(edit)->text(); }
  void Click(const char* group, int item) const { ClickItem(Group(group), item); }
  void Press(const char* button) const { ClickButton(Button(button)); }
  void Type(const char* edit, const QString& text) const { TypeInto(Edit(edit), text); }
  void Leave(const char* edit) const { ::Leave(Edit(edit)); }
  // The window's OK and Cancel buttons stay under the mouse while held.
  bool OkAndCancelStayInPlaceWhileHeld() const {
    return StaysInPlaceWhileHeld(Button("OkayButton")) && StaysInPlaceWhileHeld(Button("CancelButton"));
  }
};
