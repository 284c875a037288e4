// The game program: the application and its main window.
#include <QApplication>

#include "ui/main_form.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(kAppTitle);
  QApplication::setApplicationDisplayName(kAppTitle);
  TMainForm form;
  form.showMaximized();
  return QApplication::exec();
}
