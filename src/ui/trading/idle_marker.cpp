/*
 * Moves a circle back and forth across its parent, tick by tick, swapping its two colours at each
 * turn.
 */
#include "ui/trading/idle_marker.h"

namespace {
constexpr int kTurnLeftOf = 120;
constexpr int kCountRestart = 2;
constexpr int kMostCount = 32000;
}  // namespace

TIdleMarker::TIdleMarker(QWidget* parent) : TIdleCircle(kIdleTeal, kIdleRed, parent) {
  setObjectName(QStringLiteral("OnIdleShape"));
}

void TIdleMarker::Tick(bool visualEffects) {
  // Keeps the count within std::int16_t: 32001 becomes 2.
  if (++count_ > kMostCount) count_ = kCountRestart;
  if (!visualEffects) {
    hide();
    return;
  }
  show();
  const int windowWidth = parentWidget()->width();
  // With a width of 20 in a 400 pixel window, it turns once x passes 360.
  if (!movingLeft_ && x() + width() > windowWidth - width()) {
    movingLeft_ = true;
    SetColours(kIdleTeal, kIdleRed);
  } else if (movingLeft_ && x() < kTurnLeftOf) {
    movingLeft_ = false;
    SetColours(kIdleRed, kIdleTeal);
  }
  if (count_ % 2 == 0) move(x() + (movingLeft_ ? -1 : 1), y());
}
