#pragma once
// The drawings that cover a window while one of its buttons is held down, the
// window-colour variant of it, and the coloured grid that wipes a closing window.
#include <QColor>
#include <functional>

class QPushButton;
class QWidget;

// Large green check mark, red cross, or rings with "Bye!" over the window.
void PressEffectOk(QWidget* window);
void PressEffectCancel(QWidget* window);
void PressEffectClose(QWidget* window);
// Removes the drawing and shows the window's controls again.
void ReleaseEffect(QWidget* window);

// Green for OK, maroon for Cancel, fuchsia for Close buttons.
inline const QColor kPressOkColour{0, 128, 0};
inline const QColor kPressCancelColour{128, 0, 0};
inline const QColor kPressCloseColour{255, 0, 255};

// While the button is held down the window takes the colour; on release it
// takes back the colour it had when the binding was made.
void BindPressColour(QPushButton* button, QWidget* window, QColor colour, const std::function<bool()>& effectsOn);

enum class PressDrawing { Ok, Cancel, Close };
// Draws the pressed-button effect while the button is held down, when effectsOn says so.
void BindPressEffect(QPushButton* button, QWidget* window, PressDrawing drawing,
                     const std::function<bool()>& effectsOn);

// Fills the window with a random colour and a dotted grid of random colours,
// shows it briefly, and leaves it covered for the close.
void CloseWipe(QWidget* window, const std::function<double()>& randomFraction);

// The colour of a random fraction, read as a 0x00BBGGRR value.
QColor RandomColour(double fraction);
