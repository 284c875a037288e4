// The floor for the game's start-up: an empty Qt Widgets MDI program, a main
// window with a menu bar and a status bar around an MDI area, started as the
// game starts its own.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QMdiArea);
  window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
  window.statusBar()->showMessage(QStringLiteral("Ready"));
  if (QScreen* screen = QApplication::primaryScreen()) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return QApplication::exec();
}
