#pragma once
// Calls back at idle moments of the event loop: whenever the loop is about to
// wait for events, at most once per interval so that an idle animation that
// repaints does not keep a processor core busy. While the callback says that
// an animation runs, the next idle moment comes when the interval is over
// even if no other event arrives; otherwise the loop sleeps until one does.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class IdleNotifier : public QObject {
  Q_OBJECT
 public:
  // onIdle returns whether an idle animation is running.
  IdleNotifier(QObject* parent, int minIntervalMs, std::function<bool()> onIdle);

 private:
  void AboutToBlock();
  void Notify();

  int minIntervalMs_;
  std::function<bool()> onIdle_;
  QElapsedTimer sinceLast_;
  QTimer deferred_;
  bool queued_ = false;
  bool animating_ = false;
};
