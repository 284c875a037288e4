#pragma once
// The start window: start a new game or open a saved one.
#include "ui/splash_dialog.h"
#include "ui/start_choice.h"

class QRadioButton;
class QPushButton;

class TStartForm : public TSplashDialog {
  Q_OBJECT
 public:
  explicit TStartForm(QWidget* parent);

  StartChoice Choice() const;
  QRadioButton* NewGameButton() const { return newGame_; }
  QRadioButton* OpenGameButton() const { return openGame_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  QRadioButton* newGame_;
  QRadioButton* openGame_;
  QPushButton* ok_;
  QPushButton* cancel_;
};
