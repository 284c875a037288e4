#pragma once
// The OK and Cancel buttons of a window, at the right of a row, with the
// check mark and cross drawings while they are held down.
#include <functional>

class QBoxLayout;
class QWidget;
class WindowServices;

QBoxLayout* MakeOkCancelRow(QWidget* window, WindowServices& services, std::function<void()> ok,
                            std::function<void()> cancel);
