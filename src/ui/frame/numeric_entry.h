#pragma once
// Keyboard rules of the edit fields that take numbers: which typed
// characters are kept, and what the arrow keys do to the value.
#include <QObject>
#include <functional>
#include <optional>
#include <string>

class QLineEdit;

inline constexpr char kEnterChar = 13;
inline constexpr char kBackspaceChar = 8;

// Digits, Enter and Backspace.
bool FilterWholeNumberKey(char typed);
// Digits, one decimal point, Enter and Backspace.
bool FilterDecimalKey(char typed, const std::string& text);

enum class ArrowKey { None, Left = 37, Up = 38, Right = 39, Down = 40 };

struct ArrowResult {
  std::optional<double> value;  // the new value; none when the key does not act
  std::string error;            // set when the text is not a number
};
// Up and Right add the step, Down and Left take it off, not below 0.
ArrowResult ArrowStep(const std::string& text, ArrowKey key, double step);

enum class KeyFilter { None, WholeNumber, Decimal };

// Applies a key filter (dropped keys beep) and an arrow step (0 for none) to
// an edit field, with a maximum length (0 leaves it as it is). A text that
// is not a number gets the conversion message through showError.
void AttachNumericEntry(QLineEdit* edit, KeyFilter filter, double arrowStep, int maxLength,
                        std::function<void()> beep,
                        std::function<void(const std::string&)> showError);

// Runs `left` each time the player leaves the edit for another control. A
// message box or menu that takes the focus for a moment does not count.
void OnEditExit(QLineEdit* edit, std::function<void()> left);
