/*
 * Builds the common top of a dialog and writes a saying at each point where the mouse was pressed.
 * The constructor leaves an empty layout under the title for subclasses to fill. A press stores
 * its point and asks for a repaint, and paintEvent draws the saying at all stored points again, so
 * earlier ones stay visible.
 */
#include "ui/splash_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "core/number_text.h"
#include "ui/frame/text_convert.h"
#include "ui/market_picture.h"

namespace {
constexpr double kVersion = 1.3;
}

TSplashDialog::TSplashDialog(QWidget* parent, const QString& caption, const QString& saying)
    : QDialog(parent), saying_(saying) {
  setWindowTitle(caption);
  auto* top = new QHBoxLayout;
  auto* picture = new QLabel;
  picture->setPixmap(
      MarketPicture(kSplashPictureSize.width(), kSplashPictureSize.height(), picture->devicePixelRatioF()));
  picture->setFrameShape(QFrame::Box);
  // The 96 pixel picture plus one pixel of frame on each side.
  picture->setFixedSize(98, 98);
  picture->setAlignment(Qt::AlignCenter);
  top->addWidget(picture);
  auto* titles = new QVBoxLayout;
  auto* title = new QLabel(QStringLiteral("Taviro Market "));
  QFont big = title->font();
  big.setPixelSize(24);
  big.setBold(true);
  title->setFont(big);
  titles->addWidget(title);
  titles->addWidget(new QLabel(QStringLiteral("Version ") + ToQt(FloatToText(kVersion))));
  titles->addStretch();
  top->addLayout(titles);
  top->addStretch();
  body_ = new QVBoxLayout;
  auto* outer = new QVBoxLayout(this);
  outer->addLayout(top);
  outer->addLayout(body_);
}

// A press that a child widget accepts, such as one on a button, does not arrive here and leaves no
// saying.
void TSplashDialog::mousePressEvent(QMouseEvent* event) {
  clicks_.append(event->position().toPoint());
  update();
  QDialog::mousePressEvent(event);
}

void TSplashDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  // The clicked point is the saying's top left corner, not its baseline.
  const int ascent = p.fontMetrics().ascent();
  // With an ascent of 12, a click at (50, 60) puts the baseline at (50, 72). Child widgets paint
  // after the dialog and cover any text beneath them.
  for (const QPoint& at : clicks_) p.drawText(at + QPoint(0, ascent), saying_);
}
