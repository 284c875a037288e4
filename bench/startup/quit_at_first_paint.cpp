// Preloaded into a Qt program (LD_PRELOAD), ends it as soon as its first
// window has been painted on the screen, so that a program's start-up can be timed as a
// whole process: from exec to a window on the screen.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {
class FirstPaintWatch : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A window paints all of its widgets in one pass: the program ends once
    // the pass that paints the first of them is done, the same way out for
    // every program measured, without their own tear-down.
    if (!done_ && event->type() == QEvent::Paint && qobject_cast<QWidget*>(watched)) {
      done_ = true;
      QTimer::singleShot(0, [] {
        std::fflush(nullptr);
        _exit(0);
      });
    }
    return false;
  }

 private:
  bool done_ = false;
};

void WatchForFirstPaint() { qApp->installEventFilter(new FirstPaintWatch); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)
