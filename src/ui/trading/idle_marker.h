#pragma once
// The trading account's idle marker: the idle circle travelling along the
// window's top edge while the program waits for the player.
#include <cstdint>

#include "ui/frame/idle_circle.h"

class TIdleMarker : public TIdleCircle {
  Q_OBJECT
 public:
  explicit TIdleMarker(QWidget* parent);

  // One idle tick: hidden without visual effects; otherwise it turns at the
  // window's right edge and at 120 pixels from its left, and moves a pixel
  // on every second tick.
  void Tick(bool visualEffects);
  bool MovingLeft() const { return movingLeft_; }

 private:
  std::int16_t count_ = 0;
  bool movingLeft_ = true;
};
