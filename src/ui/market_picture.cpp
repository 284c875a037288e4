/*
 * Paints a decorative chart of candles over a blue gradient, either on request or ahead of time on
 * a second thread. MarketPicturesAhead registers itself in a file-wide pointer and draws its sizes
 * into images. MarketPicture asks it first and paints in place when it has no match. Both ways use
 * the same painting function, so the result looks the same.
 */
#include "ui/market_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>
#include <utility>

namespace {
MarketPicturesAhead* ahead = nullptr;

void DrawMarketPicture(QPainter& p, int width, int height) {
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0, QColor(0, 32, 96));
  sky.setColorAt(1, QColor(0, 110, 140));
  p.fillRect(QRect(0, 0, width, height), sky);

  // Candles: green on up days, red on down days.
  constexpr std::array<double, 12> kCloses{0.30, 0.36, 0.33, 0.42, 0.40, 0.50, 0.47, 0.58, 0.62, 0.57, 0.70, 0.80};
  // Twelve closes make thirteen steps, which leaves a margin on both sides: a width of 260 gives
  // steps of 20 and candles centred at 20 to 240.
  const double step = width / (kCloses.size() + 1.0);
  QPainterPath line;
  double previous = 0.25;
  for (std::size_t i = 0; i < kCloses.size(); ++i) {
    const double x = step * (i + 1);
    // Screen y grows downwards, hence the 1 minus. At a height of 100 the first candle opens at 75
    // and closes at 70, a rise.
    const double yOpen = height * (1 - previous);
    const double yClose = height * (1 - kCloses[i]);
    const bool up = kCloses[i] >= previous;
    p.setPen(Qt::NoPen);
    p.setBrush(up ? QColor(40, 200, 90) : QColor(220, 60, 60));
    // The smaller y is the top edge for rising and falling candles alike, and a nearly flat day
    // still gets a bar 2 high.
    p.drawRect(QRectF(x - step * 0.3, std::min(yOpen, yClose), step * 0.6, std::max(2.0, std::abs(yClose - yOpen))));
    if (i == 0)
      line.moveTo(x, yClose);
    else
      line.lineTo(x, yClose);
    previous = kCloses[i];
  }
  p.setPen(QPen(QColor(255, 215, 0), std::max(2, height / 40)));
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);

  QFont font = p.font();
  font.setBold(true);
  font.setPixelSize(std::max(8, height / 3));
  p.setFont(font);
  p.setPen(QColor(255, 215, 0, 170));
  p.drawText(QRect(0, 0, width / 2, height / 2), Qt::AlignCenter, QStringLiteral("$"));
}
}  // namespace

QPixmap MarketPicture(int width, int height, qreal devicePixelRatio) {
  if (ahead) {
    if (std::optional<QPixmap> drawn = ahead->Take(QSize(width, height), devicePixelRatio)) return *drawn;
  }
  // The pixmap is made in device pixels, while the ratio set next lets the painting code go on
  // using logical sizes.
  QPixmap pixmap(QSize(width, height) * devicePixelRatio);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  QPainter p(&pixmap);
  DrawMarketPicture(p, width, height);
  return pixmap;
}

MarketPicturesAhead::MarketPicturesAhead(QList<QSize> sizes, qreal devicePixelRatio)
    : sizes_(std::move(sizes)), devicePixelRatio_(devicePixelRatio) {
  // The object constructed last is the one MarketPicture asks.
  ahead = this;
  // Into images of the pixmaps' own format, so that a pixmap made of one is
  // the pixmap MarketPicture would draw (a pixmap is only for this thread).
  const QImage::Format format = QPixmap(1, 1).toImage().format();
  // Everything is captured by value, so the worker thread touches no member of this object.
  const auto draw = [sizes = sizes_, devicePixelRatio, format] {
    QList<QImage> images;
    for (const QSize& size : sizes) {
      QImage image(size * devicePixelRatio, format);
      image.setDevicePixelRatio(devicePixelRatio);
      QPainter p(&image);
      DrawMarketPicture(p, size.width(), size.height());
      p.end();
      images << image;
    }
    return images;
  };
  try {
    drawing_ = std::async(std::launch::async, draw);
  } catch (const std::system_error&) {
    // No thread to be had: every picture is drawn in place.
    sizes_.clear();
  }
}

MarketPicturesAhead::~MarketPicturesAhead() {
  // Waits for a running drawing task to end before the members go.
  if (drawing_.valid()) drawing_.wait();
  if (ahead == this) ahead = nullptr;
}

std::optional<QPixmap> MarketPicturesAhead::Take(QSize size, qreal devicePixelRatio) {
  const qsizetype place = sizes_.indexOf(size);
  // After a failed thread start the size list is empty, so this returns nothing before drawn_ is
  // ever indexed.
  if (place < 0 || devicePixelRatio != devicePixelRatio_) return std::nullopt;
  // Blocks until all pictures are done. A future gives its result only once, so later calls find
  // it invalid and use drawn_.
  if (drawing_.valid()) drawn_ = drawing_.get();
  // Handed out once: the size asked for again is drawn in place.
  sizes_[place] = QSize();
  return QPixmap::fromImage(std::exchange(drawn_[place], QImage()));
}
