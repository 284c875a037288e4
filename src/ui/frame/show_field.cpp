/*
 * Builds a read-only field, white on teal, whose font shrinks when needed to show the whole text.
 */
#include "ui/frame/show_field.h"

#include "ui/frame/whole_text_field.h"

QLineEdit* MakeShowField(QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setReadOnly(true);
  // NoFocus refuses clicks as well as Tab.
  field->setFocusPolicy(Qt::NoFocus);
  QPalette pal = field->palette();
  pal.setColor(QPalette::Base, QColor(0, 128, 128));
  pal.setColor(QPalette::Text, Qt::white);
  field->setPalette(pal);
  KeepTextWhole(field);
  return field;
}
