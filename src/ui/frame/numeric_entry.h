#pragma once
// The keyboard rules of the number fields applied to an edit that is bound
// to no window model.
#include <QObject>
#include <functional>
#include <string>

#include "forms/entry_keys.h"

class QLineEdit;

// Applies a key filter (dropped keys beep) and an arrow step (0 for none) to
// an edit field, with a maximum length (0 leaves it as it is). A text that
// is not a number gets the conversion message through showError.
void AttachNumericEntry(QLineEdit* edit, KeyFilter filter, double arrowStep, int maxLength, std::function<void()> beep,
                        std::function<void(const std::string&)> showError);

// Runs `left` each time the player leaves the edit for another control. A
// message box or menu that takes the focus for a moment does not count.
void OnEditExit(QLineEdit* edit, std::function<void()> left);
