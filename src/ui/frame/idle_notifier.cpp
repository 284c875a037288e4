#include "ui/frame/idle_notifier.h"

#include <QAbstractEventDispatcher>
#include <QThread>

IdleNotifier::IdleNotifier(QObject* parent, int minIntervalMs, std::function<bool()> onIdle)
    : QObject(parent), minIntervalMs_(minIntervalMs), onIdle_(std::move(onIdle)) {
  deferred_.setSingleShot(true);
  connect(&deferred_, &QTimer::timeout, this, &IdleNotifier::Notify);
  connect(QAbstractEventDispatcher::instance(thread()), &QAbstractEventDispatcher::aboutToBlock, this,
          &IdleNotifier::AboutToBlock);
}

void IdleNotifier::AboutToBlock() {
  if (queued_ || deferred_.isActive()) return;
  const qint64 wait = sinceLast_.isValid() ? minIntervalMs_ - sinceLast_.elapsed() : 0;
  if (wait > 0) {
    // Too soon after the last one: an animation gets its next moment when
    // the interval is over.
    if (animating_) deferred_.start(static_cast<int>(wait));
    return;
  }
  // The loop is about to sleep; run the callback as its next event, not from
  // inside the dispatcher.
  queued_ = true;
  QMetaObject::invokeMethod(this, &IdleNotifier::Notify, Qt::QueuedConnection);
}

void IdleNotifier::Notify() {
  queued_ = false;
  sinceLast_.start();
  animating_ = onIdle_();
}
