#include "ui/frame/idle_notifier.h"

#include <QAbstractEventDispatcher>
#include <QThread>

IdleNotifier::IdleNotifier(QObject* parent, int minIntervalMs, std::function<void()> onIdle)
    : QObject(parent), minIntervalMs_(minIntervalMs), onIdle_(std::move(onIdle)) {
  connect(QAbstractEventDispatcher::instance(thread()), &QAbstractEventDispatcher::aboutToBlock,
          this, &IdleNotifier::AboutToBlock);
}

void IdleNotifier::AboutToBlock() {
  if (queued_ || (sinceLast_.isValid() && sinceLast_.elapsed() < minIntervalMs_)) return;
  // The loop is about to sleep; run the callback as its next event, not from
  // inside the dispatcher.
  queued_ = true;
  QMetaObject::invokeMethod(this, [this] {
    queued_ = false;
    sinceLast_.start();
    onIdle_();
  }, Qt::QueuedConnection);
}
