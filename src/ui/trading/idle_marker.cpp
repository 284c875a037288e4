#include "ui/trading/idle_marker.h"

#include <QPainter>

namespace {
constexpr int kMarkerSize = 17;
constexpr int kTurnLeftOf = 120;
constexpr int kCountRestart = 2;
constexpr int kMostCount = 32000;
const QColor kTeal{0, 128, 128};
const QColor kRed{255, 0, 0};
}  // namespace

TIdleMarker::TIdleMarker(QWidget* parent) : QWidget(parent), fill_(kTeal), outline_(kRed) {
  setObjectName(QStringLiteral("OnIdleShape"));
  setFixedSize(kMarkerSize, kMarkerSize);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TIdleMarker::Tick(bool visualEffects) {
  if (++count_ > kMostCount) count_ = kCountRestart;
  if (!visualEffects) {
    hide();
    return;
  }
  show();
  const int windowWidth = parentWidget()->width();
  if (!movingLeft_ && x() + width() > windowWidth - width()) {
    movingLeft_ = true;
    fill_ = kTeal;
    outline_ = kRed;
    update();
  } else if (movingLeft_ && x() < kTurnLeftOf) {
    movingLeft_ = false;
    fill_ = kRed;
    outline_ = kTeal;
    update();
  }
  if (count_ % 2 == 0) move(x() + (movingLeft_ ? -1 : 1), y());
}

void TIdleMarker::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(outline_, 1));
  p.setBrush(fill_);
  p.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}
