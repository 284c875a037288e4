#pragma once
// Calls back at idle moments of the event loop: whenever the loop is about to
// wait for events, at most once per interval so that an idle animation that
// repaints does not keep a processor core busy.
#include <QElapsedTimer>
#include <QObject>
#include <functional>

class IdleNotifier : public QObject {
  Q_OBJECT
 public:
  IdleNotifier(QObject* parent, int minIntervalMs, std::function<void()> onIdle);

 private:
  void AboutToBlock();

  int minIntervalMs_;
  std::function<void()> onIdle_;
  QElapsedTimer sinceLast_;
  bool queued_ = false;
};
