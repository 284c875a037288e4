/*
 * Builds the group with its items in the model's order, which TFormBinding relies on when passing
 * indexes; the current selection is not set here.
 */
#include "ui/frame/choice_group.h"

#include "forms/choice_field.h"
#include "ui/frame/text_convert.h"

TRadioGroup* MakeChoiceGroup(const ChoiceField& choice, const char* objectName, int columns, QWidget* parent) {
  QStringList items;
  for (const std::string& item : choice.Items()) items << ToQt(item);
  auto* group = new TRadioGroup(ToQt(choice.Title()), items, columns, parent);
  group->setObjectName(QString::fromLatin1(objectName));
  return group;
}
