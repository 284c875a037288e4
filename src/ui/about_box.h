#pragma once
// The About box; closing it and moving it play their tunes when sounds are on.
#include "ui/splash_dialog.h"

class WindowServices;

class TAboutBox : public TSplashDialog {
  Q_OBJECT
 public:
  TAboutBox(QWidget* parent, WindowServices& services);

 protected:
  void moveEvent(QMoveEvent* event) override;
  void done(int result) override;

 private:
  WindowServices& services_;
  int moves_ = 0;
};
