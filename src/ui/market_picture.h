#pragma once
// The game's picture: a rising price chart over a trading floor, drawn in code
// so that it scales to any size.
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <future>
#include <optional>

// width and height in device-independent pixels; the picture holds
// devicePixelRatio times as many, so that it is sharp on a high-density screen.
QPixmap MarketPicture(int width, int height, qreal devicePixelRatio = 1.0);

// Pictures drawn ahead on a worker thread while the program starts, so that
// the window icon and the start window need not wait for their fonts and
// drawing. While this lives, MarketPicture hands out each picture drawn ahead
// once, the same as it would draw it, waiting for the worker if need be; a
// picture of another size or pixel ratio is drawn in place. Only one lives at
// a time; it waits for the worker as it goes.
class MarketPicturesAhead {
 public:
  MarketPicturesAhead(QList<QSize> sizes, qreal devicePixelRatio);
  ~MarketPicturesAhead();
  MarketPicturesAhead(const MarketPicturesAhead&) = delete;
  MarketPicturesAhead& operator=(const MarketPicturesAhead&) = delete;

  // The picture of this size and ratio, drawn ahead and not handed out yet.
  std::optional<QPixmap> Take(QSize size, qreal devicePixelRatio);

 private:
  QList<QSize> sizes_;
  qreal devicePixelRatio_;
  std::future<QList<QImage>> drawing_;
  QList<QImage> drawn_;
};
