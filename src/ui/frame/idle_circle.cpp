/*
 * Paints a circle that fills its fixed-size widget and repaints when its colours change.
 */
#include "ui/frame/idle_circle.h"

#include <QPainter>

TIdleCircle::TIdleCircle(QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent), fill_(fill), outline_(outline) {
  setFixedSize(kSize, kSize);
  // Clicks go to whatever lies under the circle.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TIdleCircle::SetColours(QColor fill, QColor outline) {
  fill_ = fill;
  outline_ = outline;
  update();
}

void TIdleCircle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(outline_, 1));
  p.setBrush(fill_);
  // The one-pixel outline is centred on the path, so a path from 0.5 to 16.5 covers exactly 0 to
  // 17.
  p.drawEllipse(QRectF(0.5, 0.5, kSize - 1, kSize - 1));
}
