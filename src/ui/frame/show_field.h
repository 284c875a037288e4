#pragma once
// A read-only teal field that shows a value whole; the player cannot tab
// into it.
#include <QLineEdit>

QLineEdit* MakeShowField(QWidget* parent);
