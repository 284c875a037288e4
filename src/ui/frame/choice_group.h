#pragma once
// A radio group that shows a model's choice: its title and its items' words.
#include "ui/frame/radio_group.h"

class ChoiceField;

TRadioGroup* MakeChoiceGroup(const ChoiceField& choice, const char* objectName, int columns, QWidget* parent);
