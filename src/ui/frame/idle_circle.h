#pragma once
// The small circle that moves at idle moments in the Preferences and Bank
// Loan windows: 17 by 17 pixels, a fill and an outline colour.
#include <QColor>
#include <QWidget>

inline const QColor kIdleTeal{0, 128, 128};
inline const QColor kIdleRed{255, 0, 0};

class TIdleCircle : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSize = 17;

  TIdleCircle(QColor fill, QColor outline, QWidget* parent);

  void SetColours(QColor fill, QColor outline);
  QColor Fill() const { return fill_; }
  QColor Outline() const { return outline_; }
  // Moves the circle up (negative) or down by some pixels.
  void MoveBy(int pixels) { move(x(), y() + pixels); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QColor outline_;
};
