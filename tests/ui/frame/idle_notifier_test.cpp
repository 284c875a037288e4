// Idle moments: they come when the event loop has nothing to do, and keep
// coming without other events only while an idle animation runs.
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "ui/frame/idle_notifier.h"

namespace {
// How many idle moments a notifier of 20 ms gives in 300 ms of an otherwise
// quiet event loop.
int IdleMomentsIn300Ms(bool animating) {
  QObject owner;
  int moments = 0;
  new IdleNotifier(&owner, 20, [&moments, animating] {
    ++moments;
    return animating;
  });
  // A loop that waits for events, as the program's does (qWait never does).
  QEventLoop loop;
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();
  return moments;
}
}  // namespace

class IdleNotifierTest : public QObject {
  Q_OBJECT
 private slots:
  void anAnimationKeepsTheIdleMomentsComing() { QVERIFY(IdleMomentsIn300Ms(true) >= 4); }

  void withoutAnAnimationTheLoopWaitsForEvents() { QVERIFY(IdleMomentsIn300Ms(false) <= 3); }
};

QTEST_MAIN(IdleNotifierTest)
#include "idle_notifier_test.moc"
