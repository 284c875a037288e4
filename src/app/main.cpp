// The game program: the application and its main window.
#include <QApplication>
#include <QScreen>

#include "ui/main_form.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  NameApplication();
  TMainForm form;
  // Without a window manager "maximized" means nothing: fill the screen first.
  if (QScreen* screen = QApplication::primaryScreen()) form.setGeometry(screen->availableGeometry());
  form.showMaximized();
  return QApplication::exec();
}
