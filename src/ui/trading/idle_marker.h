#pragma once
// The trading account's idle marker: a small circle that travels along the
// window's top edge while the program waits for the player.
#include <QWidget>

class TIdleMarker : public QWidget {
  Q_OBJECT
 public:
  explicit TIdleMarker(QWidget* parent);

  // One idle tick: hidden without visual effects; otherwise it turns at the
  // window's right edge and at 120 pixels from its left, and moves a pixel
  // on every second tick.
  void Tick(bool visualEffects);
  bool MovingLeft() const { return movingLeft_; }
  int Count() const { return count_; }
  QColor Fill() const { return fill_; }
  QColor Outline() const { return outline_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::int16_t count_ = 0;
  bool movingLeft_ = true;
  QColor fill_;
  QColor outline_;
};
